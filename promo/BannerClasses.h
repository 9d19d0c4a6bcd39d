#pragma once

#include "promo/Banner.h"

namespace engine {
class ClassRegistry;
}

namespace promo {

// The twenty banners, each promoting one game. The address is config promo.banner.<class>;
// the defaults are placeholders of the right form.

// Ballet Dress-Up: opens its Android store page (family 1, tag "final2").
class banner_1_btncopy9_511 : public Banner {
 public:
  banner_1_btncopy9_511();
};

// Pony Meadow: opens its Android store page (in English) (family 1, tag "final2").
class banner_1_btncopy10_541 : public Banner {
 public:
  banner_1_btncopy10_541();
};

// Rocket Pup: opens its page on the publisher's site (family 1, tag "final1").
class banner_1_btncopy11_2008 : public Banner {
 public:
  banner_1_btncopy11_2008();
};

// Cupcake Bakery: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy12_1955 : public Banner {
 public:
  banner_1_btncopy12_1955();
};

// Fish Friends: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy13_1980 : public Banner {
 public:
  banner_1_btncopy13_1980();
};

// Choo-Choo Train: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy14_2032 : public Banner {
 public:
  banner_1_btncopy14_2032();
};

// Garden Grow: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy15_2039 : public Banner {
 public:
  banner_1_btncopy15_2039();
};

// Baby Care: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy16_2012 : public Banner {
 public:
  banner_1_btncopy16_2012();
};

// Pizza Chef: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy17_2046 : public Banner {
 public:
  banner_1_btncopy17_2046();
};

// Dino Dig: opens its editing page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy18_1925 : public Banner {
 public:
  banner_1_btncopy18_1925();
};

// Princess Ball: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy20_1998 : public Banner {
 public:
  banner_1_btncopy20_1998();
};

// Ice Cream Van: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy21_2051 : public Banner {
 public:
  banner_1_btncopy21_2051();
};

// Puppy Bath: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy22_751 : public Banner {
 public:
  banner_1_btncopy22_751();
};

// Space Hop: opens its page on the publisher's site (family 2).
class banner_1_btncopy3 : public Banner {
 public:
  banner_1_btncopy3();
};

// Farm Fun: opens its page on the publisher's site (family 2).
class banner_1_btncopy4 : public Banner {
 public:
  banner_1_btncopy4();
};

// Penguin Slide: opens its page on the publisher's site (family 2).
class banner_1_btncopy5 : public Banner {
 public:
  banner_1_btncopy5();
};

// Snow Fort: opens its page on the publisher's site (family 2).
class banner_1_btncopy27 : public Banner {
 public:
  banner_1_btncopy27();
};

// Candy Colors: opens its page on the publisher's site (family 2).
class banner_1_btncopy28 : public Banner {
 public:
  banner_1_btncopy28();
};

// Sea Sail: opens its page on the publisher's site (family 2).
class banner_1_btncopy29 : public Banner {
 public:
  banner_1_btncopy29();
};

// Castle Quest: opens its page on the publisher's site (family 2).
class banner_1_btncopy30 : public Banner {
 public:
  banner_1_btncopy30();
};

// Registers the twenty banner classes under their names.
void registerBannerClasses(engine::ClassRegistry& registry);

}  // namespace promo
