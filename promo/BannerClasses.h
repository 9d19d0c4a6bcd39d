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
  explicit banner_1_btncopy9_511(engine::Context& context);
};

// Pony Meadow: opens its Android store page (in English) (family 1, tag "final2").
class banner_1_btncopy10_541 : public Banner {
 public:
  explicit banner_1_btncopy10_541(engine::Context& context);
};

// Rocket Pup: opens its page on the publisher's site (family 1, tag "final1").
class banner_1_btncopy11_2008 : public Banner {
 public:
  explicit banner_1_btncopy11_2008(engine::Context& context);
};

// Cupcake Bakery: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy12_1955 : public Banner {
 public:
  explicit banner_1_btncopy12_1955(engine::Context& context);
};

// Fish Friends: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy13_1980 : public Banner {
 public:
  explicit banner_1_btncopy13_1980(engine::Context& context);
};

// Choo-Choo Train: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy14_2032 : public Banner {
 public:
  explicit banner_1_btncopy14_2032(engine::Context& context);
};

// Garden Grow: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy15_2039 : public Banner {
 public:
  explicit banner_1_btncopy15_2039(engine::Context& context);
};

// Baby Care: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy16_2012 : public Banner {
 public:
  explicit banner_1_btncopy16_2012(engine::Context& context);
};

// Pizza Chef: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy17_2046 : public Banner {
 public:
  explicit banner_1_btncopy17_2046(engine::Context& context);
};

// Dino Dig: opens its editing page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy18_1925 : public Banner {
 public:
  explicit banner_1_btncopy18_1925(engine::Context& context);
};

// Princess Ball: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy20_1998 : public Banner {
 public:
  explicit banner_1_btncopy20_1998(engine::Context& context);
};

// Ice Cream Van: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy21_2051 : public Banner {
 public:
  explicit banner_1_btncopy21_2051(engine::Context& context);
};

// Puppy Bath: opens its page on the publisher's site (family 1, tag "final2").
class banner_1_btncopy22_751 : public Banner {
 public:
  explicit banner_1_btncopy22_751(engine::Context& context);
};

// Space Hop: opens its page on the publisher's site (family 2).
class banner_1_btncopy3 : public Banner {
 public:
  explicit banner_1_btncopy3(engine::Context& context);
};

// Farm Fun: opens its page on the publisher's site (family 2).
class banner_1_btncopy4 : public Banner {
 public:
  explicit banner_1_btncopy4(engine::Context& context);
};

// Penguin Slide: opens its page on the publisher's site (family 2).
class banner_1_btncopy5 : public Banner {
 public:
  explicit banner_1_btncopy5(engine::Context& context);
};

// Snow Fort: opens its page on the publisher's site (family 2).
class banner_1_btncopy27 : public Banner {
 public:
  explicit banner_1_btncopy27(engine::Context& context);
};

// Candy Colors: opens its page on the publisher's site (family 2).
class banner_1_btncopy28 : public Banner {
 public:
  explicit banner_1_btncopy28(engine::Context& context);
};

// Sea Sail: opens its page on the publisher's site (family 2).
class banner_1_btncopy29 : public Banner {
 public:
  explicit banner_1_btncopy29(engine::Context& context);
};

// Castle Quest: opens its page on the publisher's site (family 2).
class banner_1_btncopy30 : public Banner {
 public:
  explicit banner_1_btncopy30(engine::Context& context);
};

// Registers the twenty banner classes under their names.
void registerBannerClasses(engine::ClassRegistry& registry);

}  // namespace promo
