"""What every art generator writes the same way: colours (colour), SVG documents (svg) and the art
manifest (manifest). Each generator keeps its own palette, shapes and number formats; it passes
the amounts its look uses (how light, how dark), since those differ from game to game."""
