#!/usr/bin/env python3
"""Writes the home screen's three contact cards (button-card-1.svg ... -3.svg): one rounded
card per friend in that friend's colour, with a round cream seat for the face on the left and a
green call badge on the right. The written files are what the art library loads; run this
again after changing a colour here."""
import os

FRIENDS = [  # (card number, light tone, dark tone, seat ring)
    (1, "#E3D3F7", "#C3A6EC", "#9B6BD3"),  # bunny, grape
    (2, "#FFE2C2", "#FFC48A", "#FF9F43"),  # bear, tangerine
    (3, "#FFDCE6", "#FFB3C6", "#FF8FAB"),  # cat, rose
]

CARD = """<?xml version="1.0" encoding="UTF-8"?>
<!-- Contact card {n} of the home screen, written by make_cards.py: a 400 x 160 rounded card in
     the friend's colour with a cream seat for the face (centre 90, 80) and a call badge. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="400" height="160" viewBox="0 0 400 160">
  <defs>
    <linearGradient id="card" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
    <linearGradient id="badge" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8EDB7E"/>
      <stop offset="1" stop-color="#46A346"/>
    </linearGradient>
  </defs>
  <g stroke="#3B2A4A" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
    <rect x="1.5" y="1.5" width="397" height="157" rx="34" fill="url(#card)"/>
    <path d="M24,30 Q32,12 56,10" fill="none" stroke="#FFFFFF" stroke-opacity="0.75" stroke-width="7"/>
    <circle cx="90" cy="80" r="66" fill="#FFF4E0" stroke="{ring}" stroke-width="6"/>
    <circle cx="90" cy="80" r="69" fill="none"/>
    <circle cx="346" cy="80" r="32" fill="url(#badge)"/>
    <path d="M333,66 C336,63 341,64 342,67 L344,73 C345,76 343,78 340,79 C342,85 347,90 353,92 C354,89 356,87 359,88 L365,90 C368,91 369,95 366,98 L362,101 C346,103 329,86 331,71 Z"
          fill="#FFF4E0" stroke-width="2.5"/>
  </g>
</svg>
"""

here = os.path.dirname(os.path.abspath(__file__))
for n, light, dark, ring in FRIENDS:
    with open(os.path.join(here, f"button-card-{n}.svg"), "w") as f:
        f.write(CARD.format(n=n, light=light, dark=dark, ring=ring))
