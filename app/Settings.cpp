/*
 * Defines the settings the app knows, with their defaults, limits and help texts, and hands them
 * out as a configuration. The rows are built once, on the first request, and wrapped in a
 * read-only schema that all callers share; each call for default settings then makes a new
 * configuration on top of that schema. Some defaults come in pairs, one for a run in a window and
 * one for a headless run, so that a headless run by default speaks nothing, shows no adverts and
 * asks no grown-up's sum.
 */
#include "app/Settings.h"

#include <string>
#include <vector>

namespace app {

namespace {

using engine::RunDefaults;
using engine::Setting;

// The page a cross-promotion banner opens, by its class.
Setting banner(const std::string& className, const std::string& address, const std::string& game) {
  // The class name becomes the end of the key unchanged: banner_1_btncopy3 gives
  // promo.banner.banner_1_btncopy3, with the help text: the page the "Space Hop" banner opens.
  // Whoever looks an address up must build the key in the same way, and each class may have one
  // row only, as two would claim the same key. The address is just the row's default, so it can be
  // replaced like any other text setting.
  return Setting::text("promo.banner." + className, address, "the page the \"" + game + "\" banner opens");
}

// Whole-number and decimal rows give the default, then the lowest and the highest value:
// view.height is 750 within 400 to 4000, kiosk.exit_hold_seconds 3 within 1 to 30. A choice lists
// its permitted words, and its default has to be one of them; play.limit's "15" is such a word,
// not a number. A RunDefaults pair replaces the single default where the kind of run matters:
// voice.enabled is true in a window and false headless. Keys are used as plain strings elsewhere,
// and recordings carry them in their set lines, so renaming one means changing its users as well.
std::vector<Setting> table() {
  return {
      Setting::text("device.maker", "",
                    "the device maker's name the app reports; empty: \"desktop\" in a window on a desktop, else "
                    "what the system reports"),
      Setting::text("language", RunDefaults<std::string>{.window = "locale", .headless = "en"},
                    "the language the phone shows and speaks: en, de or it, or locale for the user's locale "
                    "(LC_ALL, LC_MESSAGES, LANG); one it does not speak is English"),
      Setting::boolean("view.turn_games", true, "turn the window's view while a game is shown, so it stands upright"),
      Setting::boolean("view.turn_window", true,
                       "turn a portrait window to landscape of the same area while a game is shown"),
      Setting::boolean("view.accelerated", false, "present the window's frames through the graphics card"),
      Setting::integer("view.height", 750, 400, 4000,
                       "the window's height in pixels when it opens, if the screen has room"),
      Setting::boolean("sound.muted", false, "start with all sound switched off, as --mute does"),
      Setting::boolean("voice.enabled", RunDefaults<bool>{.window = true, .headless = false},
                       "say every line a friend, the child or a story's speaker shows"),
      Setting::number("voice.volume", 1.0, 0.0, 1.0, "the spoken lines' volume, 0 to 1"),
      Setting::number("sound.music_volume", 1.0, 0.0, 1.0, "the phone's background music's volume, 0 to 1"),
      Setting::number("sound.effects_volume", 1.0, 0.0, 1.0, "the phone's effect sounds' volume, 0 to 1"),
      Setting::text("store.directory", "",
                    "the folder saved progress goes to; empty: the user's data folder, or memory headless"),

      Setting::boolean("kiosk", false,
                       "lock the desktop for a toddler: full screen, keyboard grabbed, quits ignored, as --kiosk"),
      Setting::integer("kiosk.exit_hold_seconds", 3, 1, 30,
                       "how long a parent holds Escape to leave when quits are ignored"),
      Setting::boolean("noquit", false, "ignore the window's close button and Alt+F4, as --noquit"),
      Setting::boolean("lockfile", true,
                       "in the window, let one copy run: a second start brings the first to the front"),

      Setting::boolean("ads.enabled", true, "whether adverts are shown at all"),
      Setting::choice("ads.display", RunDefaults<std::string>{.window = "overlay", .headless = "none"},
                      {"overlay", "none"}, "how adverts are shown: above the app, or only counted"),
      Setting::boolean("ads.video.supported", true, "whether this device can show video adverts"),
      Setting::boolean("ads.video.available", true, "whether a video advert is ready when one is asked for"),
      Setting::boolean("ads.video.completes", true, "whether a shown video advert plays to its end"),
      Setting::text("ads.video.app_id", "app000000000000000000",
                    "the video advert service's application id: three letters and 18 hex digits"),
      Setting::text("ads.video.zone_id", "vz000000000000000000",
                    "the video advert service's zone id: two letters and 18 hex digits"),
      Setting::text("ads.fullscreen.app_id", "000000000000000000000000",
                    "the full-screen advert service's application id: 24 hex digits"),

      Setting::text("store.ios.id", "0000000000", "the app's numeric id in the iOS App Store (10 digits)"),
      Setting::text("store.ios.host", "itunes.apple.com", "the host of the iOS store's review page"),
      Setting::text("store.desktop.page", "https://example.com/toyphone/reviews",
                    "the app's review page the rate prompt opens on a desktop"),
      Setting::text("social.page", "https://example.com/toyphone", "the address of the app's social media page"),
      Setting::boolean("links.enabled", true, "whether the app opens any address at all (banners, rate, social page)"),
      Setting::boolean("links.gate", RunDefaults<bool>{.window = true, .headless = false},
                       "ask a grown-up's sum before an address opens"),

      Setting::choice("play.limit", "off", {"off", "15", "30", "45", "60"},
                      "how many minutes a day a child may play; at the end a calm goodnight screen"),
      Setting::boolean("parent.corner", RunDefaults<bool>{.window = true, .headless = false},
                       "a grown-ups' button on the start and home screens"),
      Setting::text("parent.settings_file", "",
                    "the file the parent's screen saves changes in; empty: the user's toyphone.conf in the "
                    "window, none headless"),
      Setting::boolean("dial.hint", true, "the dialler shows the friend's number and lights the next digit to dial"),
      Setting::boolean("dial.queue", RunDefaults<bool>{.window = true, .headless = false},
                       "a hole tapped while the dial turns back is kept and dialled when it is back"),
      Setting::boolean("chat.pictures", true, "the chats' bubbles carry a picture of what they say"),
      Setting::boolean("progress.keep", RunDefaults<bool>{.window = true, .headless = false},
                       "keep the child's progress from one start to the next"),

      banner("banner_1_btncopy9_511", "https://play.google.com/store/apps/details?id=com.example.balletdressup",
             "Ballet Dress-Up"),
      banner("banner_1_btncopy10_541", "https://play.google.com/store/apps/details?id=com.example.ponymeadow&hl=en",
             "Pony Meadow"),
      banner("banner_1_btncopy11_2008", "https://games.example.com/Games/rocket-pup", "Rocket Pup"),
      banner("banner_1_btncopy12_1955", "https://games.example.com/Games/cupcake-bakery", "Cupcake Bakery"),
      banner("banner_1_btncopy13_1980", "https://games.example.com/Games/fish-friends", "Fish Friends"),
      banner("banner_1_btncopy14_2032", "https://games.example.com/Games/choo-choo-train", "Choo-Choo Train"),
      banner("banner_1_btncopy15_2039", "https://games.example.com/Games/garden-grow", "Garden Grow"),
      banner("banner_1_btncopy16_2012", "https://games.example.com/Games/baby-care", "Baby Care"),
      banner("banner_1_btncopy17_2046", "https://games.example.com/Games/pizza-chef", "Pizza Chef"),
      banner("banner_1_btncopy18_1925", "https://games.example.com/admin/games/edit?id=0&uncover=1", "Dino Dig"),
      banner("banner_1_btncopy20_1998", "https://games.example.com/Games/princess-ball", "Princess Ball"),
      banner("banner_1_btncopy21_2051", "https://games.example.com/Games/ice-cream-van", "Ice Cream Van"),
      banner("banner_1_btncopy22_751", "https://games.example.com/Games/puppy-bath", "Puppy Bath"),
      banner("banner_1_btncopy3", "https://games.example.com/Games/space-hop", "Space Hop"),
      banner("banner_1_btncopy4", "https://games.example.com/Games/farm-fun", "Farm Fun"),
      banner("banner_1_btncopy5", "https://games.example.com/Games/penguin-slide", "Penguin Slide"),
      banner("banner_1_btncopy27", "https://games.example.com/Games/snow-fort", "Snow Fort"),
      banner("banner_1_btncopy28", "https://games.example.com/Games/candy-colors", "Candy Colors"),
      banner("banner_1_btncopy29", "https://games.example.com/Games/sea-sail", "Sea Sail"),
      banner("banner_1_btncopy30", "https://games.example.com/Games/castle-quest", "Castle Quest"),
  };
}

}  // namespace

// Returns a reference to the one shared pointer, so asking again costs no rebuild and every caller
// sees the same rows. Building on first use, rather than in a global variable, also means that
// code running during start-up cannot find the schema unbuilt. The pointer refers to a const
// schema: a value is changed in a configuration, never here.
const std::shared_ptr<const engine::SettingsSchema>& settingsSchema() {
  // A local static is initialised exactly once, even when two threads make the first call
  // together; the second waits until the table is ready.
  static const auto schema = std::make_shared<const engine::SettingsSchema>(table());
  return schema;
}

// Returned by value, so a caller may change its settings without touching anyone else's. Reading a
// script relies on this: each set directive is tried on a fresh result of this function, which is
// then thrown away, and a value that passes is only noted for the real run.
engine::Config defaultSettings() { return engine::Config(settingsSchema()); }

}  // namespace app
