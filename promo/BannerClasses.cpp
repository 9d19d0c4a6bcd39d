/*
 * Defines the banner classes and makes them known to the class registry by name. Each constructor
 * only hands its class name, family and tag to Banner, which finds the art timeline and the
 * address setting by that name and handles the press. The name is therefore written twice as text,
 * once in the constructor for the art and the address and once in registerBannerClasses for the
 * registry, and the compiler compares neither with the type.
 */
#include "promo/BannerClasses.h"

#include <memory>

#include "engine/device/ClassRegistry.h"

namespace promo {

// The name given here also makes the setting's key: this banner's address is read from
// promo.banner.banner_1_btncopy9_511.
banner_1_btncopy9_511::banner_1_btncopy9_511(engine::Context& context)
    : Banner(context, "banner_1_btncopy9_511", 1, "final2") {}

banner_1_btncopy10_541::banner_1_btncopy10_541(engine::Context& context)
    : Banner(context, "banner_1_btncopy10_541", 1, "final2") {}

// The one banner tagged "final1". addStat ignores the tag, so a press works as it does for
// "final2"; only tag() tells them apart.
banner_1_btncopy11_2008::banner_1_btncopy11_2008(engine::Context& context)
    : Banner(context, "banner_1_btncopy11_2008", 1, "final1") {}

banner_1_btncopy12_1955::banner_1_btncopy12_1955(engine::Context& context)
    : Banner(context, "banner_1_btncopy12_1955", 1, "final2") {}

banner_1_btncopy13_1980::banner_1_btncopy13_1980(engine::Context& context)
    : Banner(context, "banner_1_btncopy13_1980", 1, "final2") {}

banner_1_btncopy14_2032::banner_1_btncopy14_2032(engine::Context& context)
    : Banner(context, "banner_1_btncopy14_2032", 1, "final2") {}

banner_1_btncopy15_2039::banner_1_btncopy15_2039(engine::Context& context)
    : Banner(context, "banner_1_btncopy15_2039", 1, "final2") {}

banner_1_btncopy16_2012::banner_1_btncopy16_2012(engine::Context& context)
    : Banner(context, "banner_1_btncopy16_2012", 1, "final2") {}

banner_1_btncopy17_2046::banner_1_btncopy17_2046(engine::Context& context)
    : Banner(context, "banner_1_btncopy17_2046", 1, "final2") {}

banner_1_btncopy18_1925::banner_1_btncopy18_1925(engine::Context& context)
    : Banner(context, "banner_1_btncopy18_1925", 1, "final2") {}

banner_1_btncopy20_1998::banner_1_btncopy20_1998(engine::Context& context)
    : Banner(context, "banner_1_btncopy20_1998", 1, "final2") {}

banner_1_btncopy21_2051::banner_1_btncopy21_2051(engine::Context& context)
    : Banner(context, "banner_1_btncopy21_2051", 1, "final2") {}

banner_1_btncopy22_751::banner_1_btncopy22_751(engine::Context& context)
    : Banner(context, "banner_1_btncopy22_751", 1, "final2") {}

// From here on the banners are family 2: the press skips addStat and opens the address directly,
// so the tag is left empty.
banner_1_btncopy3::banner_1_btncopy3(engine::Context& context) : Banner(context, "banner_1_btncopy3", 2, "") {}

banner_1_btncopy4::banner_1_btncopy4(engine::Context& context) : Banner(context, "banner_1_btncopy4", 2, "") {}

banner_1_btncopy5::banner_1_btncopy5(engine::Context& context) : Banner(context, "banner_1_btncopy5", 2, "") {}

banner_1_btncopy27::banner_1_btncopy27(engine::Context& context) : Banner(context, "banner_1_btncopy27", 2, "") {}

banner_1_btncopy28::banner_1_btncopy28(engine::Context& context) : Banner(context, "banner_1_btncopy28", 2, "") {}

banner_1_btncopy29::banner_1_btncopy29(engine::Context& context) : Banner(context, "banner_1_btncopy29", 2, "") {}

banner_1_btncopy30::banner_1_btncopy30(engine::Context& context) : Banner(context, "banner_1_btncopy30", 2, "") {}

namespace {
// Works for a T that can be made from a Context alone, which is why the constructors above take
// nothing else. The name is passed in because C++ gives no portable way to get it from T.
template <class T>
void add(engine::ClassRegistry& registry, const char* name) {
  // Registering builds no banner. The function captures nothing, and each call of it makes a new T
  // held by a shared_ptr.
  registry.registerClass(name, [](engine::Context& c) { return std::make_shared<T>(c); });
}
}  // namespace

// A new banner needs its class in the header, its constructor above and a line here. Leaving out
// the line still compiles, but the registry is then not told of the class.
void registerBannerClasses(engine::ClassRegistry& registry) {
  add<banner_1_btncopy9_511>(registry, "banner_1_btncopy9_511");
  add<banner_1_btncopy10_541>(registry, "banner_1_btncopy10_541");
  add<banner_1_btncopy11_2008>(registry, "banner_1_btncopy11_2008");
  add<banner_1_btncopy12_1955>(registry, "banner_1_btncopy12_1955");
  add<banner_1_btncopy13_1980>(registry, "banner_1_btncopy13_1980");
  add<banner_1_btncopy14_2032>(registry, "banner_1_btncopy14_2032");
  add<banner_1_btncopy15_2039>(registry, "banner_1_btncopy15_2039");
  add<banner_1_btncopy16_2012>(registry, "banner_1_btncopy16_2012");
  add<banner_1_btncopy17_2046>(registry, "banner_1_btncopy17_2046");
  add<banner_1_btncopy18_1925>(registry, "banner_1_btncopy18_1925");
  add<banner_1_btncopy20_1998>(registry, "banner_1_btncopy20_1998");
  add<banner_1_btncopy21_2051>(registry, "banner_1_btncopy21_2051");
  add<banner_1_btncopy22_751>(registry, "banner_1_btncopy22_751");
  add<banner_1_btncopy3>(registry, "banner_1_btncopy3");
  add<banner_1_btncopy4>(registry, "banner_1_btncopy4");
  add<banner_1_btncopy5>(registry, "banner_1_btncopy5");
  add<banner_1_btncopy27>(registry, "banner_1_btncopy27");
  add<banner_1_btncopy28>(registry, "banner_1_btncopy28");
  add<banner_1_btncopy29>(registry, "banner_1_btncopy29");
  add<banner_1_btncopy30>(registry, "banner_1_btncopy30");
}

}  // namespace promo
