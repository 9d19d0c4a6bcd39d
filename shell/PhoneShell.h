#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/core/Geometry.h"
#include "engine/display/MovieClip.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/inspect/Inspectable.h"
#include "engine/time/Timer.h"

namespace engine {
class Sound;
class SoundChannel;
class TextField;
}  // namespace engine

namespace shell {

struct ProgressSnapshot;   // shell/SavedProgress.h
class VideoAdClient;       // shell/ads/VideoAdClient.h
class FullscreenAdClient;  // shell/ads/FullscreenAdClient.h

// The toy phone itself: one clip of 27 screens (start, home, dialer, calls, chats, invitations,
// link screens, finale, the game screens), holding all of the run's progress in plain fields.
// Every screen's entry action is a frame script; screen 1 resets everything. Lists are indexed
// from 1; index 0 is never used.
class PhoneShell : public engine::MovieClip, public engine::Inspectable {
 public:
  explicit PhoneShell(engine::Context& context);
  ~PhoneShell() override;

  // --- progress (reset by the start-up screen) ---
  int gm = 0;   // contact chosen on the home screen (1 to 3)
  int gm1 = 0;  // last unlocked contact; 4 / 5 once the invitation after chat 3 / 2 is accepted
  std::vector<int> BBArr = std::vector<int>(7, 0);        // [n] 1: contact n unlocked
  int bn1 = 0, bn2 = 0, bn3 = 0;                          // exchanges revealed in each chat (0 to 8)
  int vcc1 = 0, vcc2 = 0, vcc3 = 0;                       // extra reply bubbles shown in each chat
  std::vector<double> vc1 = std::vector<double>(5, 0.0);  // chat 1's saved column x, y, thumb y
  std::vector<double> vc2 = std::vector<double>(5, 0.0);
  std::vector<double> vc3 = std::vector<double>(5, 0.0);
  engine::Rectangle r, r1, r2;                             // the thumbs' drag bounds
  double scMax = 0, scMax1 = 0, scMax2 = 0;                // thumb y on entering the chat
  double coMax = 0, coMax1 = 0, coMax2 = 0;                // column y on entering the chat
  double pa = 0, pa1 = 0, pa2 = 0;                         // added to the column's height when dragging
  std::vector<double> DS1 = std::vector<double>(9, 0.0);   // thumb y after n exchanges (chats 1, 2)
  std::vector<double> DS2 = std::vector<double>(9, 0.0);   // the same for chat 3
  int ic = 1, ic1 = 1, ic2 = 1;                            // bubbles revealed on the link screens after chat 3, 2, 1
  int km = 0;                                              // handle of the pending link reveal (shared by the three)
  std::vector<double> mSA = std::vector<double>(3, 0.0);   // link column x, y after chat 3
  std::vector<double> mSA1 = std::vector<double>(3, 0.0);  // ... after chat 2
  std::vector<double> mSA2 = std::vector<double>(3, 0.0);  // ... after chat 1
  std::vector<int> BBNm = std::vector<int>(6, 0);          // [1..3] first reveal phase done
  std::vector<int> BBArr1 = std::vector<int>(7, 0);        // [1..3] game played to its end; [4..6] follow-ups
  std::vector<int> ENT = std::vector<int>(4, 0);           // [1] shopping, [2] story, [3] workout entered
  bool outFin = false;      // a game screen was entered: the home screen restores the sound
  bool pauseSound = false;  // the phone's own sound is off
  int cuD = 0;              // the mute button's frame, saved before a link screen or a game

  // --- dialer ---
  std::vector<int> d = std::vector<int>(4, 0);  // the contacts' numbers
  int m = 0;                                    // 10-degree steps the dial has turned
  int k = 0;                                    // the hole being dialled
  std::vector<int> Arr;                         // [i] the digit hole i dials
  int dialHint = 0;                             // the number card's digit that glows (1 to 5; 0 none)
  // A hole tapped while the dial was away (dial.queue), dialled once it is back; -1 none.
  int dialQueued = -1;

  // --- sound ---
  std::shared_ptr<engine::Sound> bgSndObj;
  std::shared_ptr<engine::SoundChannel> bgChannel;
  std::shared_ptr<engine::SoundChannel> subSoundChannel;

  // --- games ---
  std::shared_ptr<engine::DisplayObject> preloader, preloaderw, preloaderv;

  // --- advertising (shell/PhoneShellAds.cpp) ---
  engine::TimerPtr _timer;
  std::shared_ptr<VideoAdClient> videoAdClient;
  std::shared_ptr<FullscreenAdClient> fullscreenAdClient;

  // Start-up step: the ad timer and the two ad clients.
  void setupAdvertising();
  // Each tick of the ad timer.
  void timerHandler(engine::Event& e);
  // A status event of the video client.
  void handleVideoAdEvent(engine::Event& e);
  // The full-screen client's ready event.
  void onAdsEvent(engine::Event& e);

  // --- sound and lifecycle (PhoneShellSound.cpp) ---
  // Starts the background loop unless the phone is muted (then shows the muted button).
  void sSound1();
  // Plays an effect by asset name unless the phone is muted; the newest is kept.
  void playSound(const std::string& name, double volume = 2);
  // Press on mute_btn.
  void muteSound(engine::Event& e);
  // Toggles the phone's sound by the mute button's frame.
  void muteFunction();
  // Key release on the stage: M (either case) toggles the sound.
  void listenKey(engine::Event& e);
  // Silences the phone on a game screen, restores it as cuD says elsewhere.
  void callF();
  // Starts listening to the app's deactivate and activate events.
  void addListeners();
  void handleDeactivate(engine::Event& e);
  void handleActivate(engine::Event& e);
  // Starts the phone muted when the parent asked for it (sound.muted): the volume stays at 0
  // through the background, games and the finale until the child unmutes.
  void holdStartMute();
  // Starts the loop again when the phone's sound is on but the loop was stopped from outside
  // the phone (the goodnight stops every sound); a loop that plays is left as it is.
  void resumeLoop();
  // The playing loop takes sound.music_volume now; effects take sound.effects_volume as they start.
  void applyMusicVolume();

  // --- kept progress (PhoneShellProgress.cpp) ---
  // Saves the child's place when this run keeps progress (progress.keep).
  void keepProgress();

  // --- screens (PhoneShellScreens.cpp) ---
  void onclickstart_btn(engine::Event& e);
  void onclickW(engine::Event& e);
  void onclickstart_btn2(engine::Event& e);
  void t1();
  void t11();
  void t111();
  void eonclickstart_btn(engine::Event& e);
  void reonclickstart_btn(engine::Event& e);
  void eonclickstart_btn34(engine::Event& e);
  void opp1();
  void bbonclickstart_btn(engine::Event& e);
  void upp11();

  // --- dialer (PhoneShellDialer.cpp) ---
  void gm14();
  void onclickXX(engine::Event& e);
  void on1(engine::Event& e);
  void oppp1();
  void on12(engine::Event& e);
  void onMM1(engine::Event& e);
  void onMM123(engine::Event& e);
  void nvbonMM1234(engine::Event& e);
  // A tap on the overlay while the dial is away: the hole under it waits, lit (dial.queue).
  void keepDialTap(engine::Event& e);
  void lightQueuedHole(bool on);
  // The friend's number on the picture and the glow on the next digit (PhoneShellDialHint.cpp).
  void showDialHint();
  void lightDialHint();

  // --- chats (PhoneShellChats.cpp): send, start, message scroll, reply, reply scroll, reply
  //     arrived, exchange done, chat done, back, thumb press, release, drag tick ---
  void nmonMM1234(engine::Event& e);
  void DFun1();
  void om1(engine::Event& e);
  void qW1();
  void vom1(engine::Event& e);
  void km1();
  void up12();
  void op141();
  void onMM1234(engine::Event& e);
  void w(engine::Event& e);
  void e1(engine::Event& e);
  void e2(engine::Event& e);
  void HnmonMM1234(engine::Event& e);
  void DFun2();
  void Hom1(engine::Event& e);
  void qW12();
  void vom12(engine::Event& e);
  void Hkm1();
  void Hup12();
  void op14();
  void bonMM1234(engine::Event& e);
  void w1r(engine::Event& e);
  void e11(engine::Event& e);
  void e21(engine::Event& e);
  void nHnmonMM1234(engine::Event& e);
  void DFun3();
  void nHom1(engine::Event& e);
  void qW13();
  void vom123(engine::Event& e);
  void nHkm1();
  void nHup12();
  void op1();
  void tbonMM1234(engine::Event& e);
  void w2e(engine::Event& e);
  void e12(engine::Event& e);
  void e22(engine::Event& e);

  // --- link screens (PhoneShellLinks.cpp): back, link, schedule, reveal, scroll ---
  void ytbonMM12348(engine::Event& e);
  void sendWebsite(engine::Event& e);
  void FFFunh1();
  void lp1();
  void knHom1(engine::Event& e);
  void ytbonMM1234(engine::Event& e);
  void sendWebsite1(engine::Event& e);
  void FFFunh();
  void lp12();
  void knHom12(engine::Event& e);
  void ytbonMM12348w(engine::Event& e);
  void sendWebsite14(engine::Event& e);
  void FFFunh56();
  void lp13();
  void knHom112(engine::Event& e);

  // --- game hosting (PhoneShellGames.cpp) ---
  void onclick(engine::Event& e);
  void onclick6(engine::Event& e);
  void onclickfff(engine::Event& e);
  void oncli90(engine::Event& e);
  void onclick61(engine::Event& e);
  void oncli903(engine::Event& e);
  void onclick615(engine::Event& e);

  // --- inspection ---
  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;

 private:
  struct Chat;
  struct Link;
  using Handler = void (PhoneShell::*)(engine::Event&);

  // Screen entries, one per frame (PhoneShellScreens.cpp and the files of each concern).
  void enterScreen(int frame);
  void enterScreenOnly(int frame);
  void startUp();
  // The start-up's part of kept progress: the saved place on the first start (its mute shown at
  // once), nothing after the finale, whose restart forgets it.
  std::optional<ProgressSnapshot> takeSavedProgress();
  // Whether the child has muted the phone (the button, or its saved frame on a game screen).
  bool childMuted() const;
  void resetProgress();
  void enterHome();
  void enterCall(int frame);
  void enterInvitation(int frame);
  void enterFinale();
  void enterRestart(int frame);
  void enterRouter();
  void enterDialer();
  void enterChat(int n);
  void enterLink(int n);
  void enterGame(int frame);
  void turnViewFor(int frame);

  // The shared chat algorithm, on one chat's fields (n = 1, 2, 3).
  static const Chat& chat(int n);
  // Chat n's exchanges revealed, and its i-th double-reply exchange (i from 0).
  int* chatCounter(int n);
  static int chatDouble(int n, int i);

  // Spoken lines (PhoneShellVoices.cpp): ids of the voices' manifest.
  static std::string chatLine(int n, int exchange, const char* who);
  static std::string linkLine(int column, int bubble);
  // Says a line after whatever speaks, unless the phone is muted.
  void say(const std::string& line);
  // Says the balloon's next message of chat n, if one is left.
  void sayNext(int n);
  // A tap on a bubble or the balloon says it again.
  void voiceTap(engine::Event& e);
  void chatSend(int n);
  void chatStart(int n);
  void chatMessageScroll(int n);
  void chatReply(int n);
  void chatReplyScroll(int n);
  void chatReplyArrived(int n);
  void chatExchangeDone(int n);
  void chatDone(int n);
  void chatBack(int n);
  void chatThumbPress(int n);
  void chatThumbRelease(int n);
  void chatThumbDrag(int n);

  // The shared link-screen algorithm, on one screen's fields (n = 1 after chat 3, 2 after
  // chat 2, 3 after chat 1).
  static const Link& link(int n);
  void linkBack(int n);
  void linkPress(int n);
  void linkSchedule(int n);
  void linkReveal(int n);
  // Tells the stage of the first screen of the game link n opens, so that its pictures are
  // rasterized while the link screen stands rather than in the game's first frame.
  void announceLinkGame(int n);
  void linkScroll(int n);

  // The games, one row each (story, shopping, workout): the opening screen, the hosting in
  // the turned container, and the leaving and play-again steps (n = 1, 2, 3).
  struct GameRow;
  static const std::vector<GameRow>& gameRows();
  static bool isGameScreen(int frame);
  void openGame(const GameRow& row);
  void hostGame(const GameRow& row, const std::shared_ptr<engine::DisplayObject>& game);
  void leaveGame(const GameRow& row);
  void gameBack(int n);
  void gamePlayAgain(int n, engine::Event& e);

  // --- helpers (PhoneShell.cpp) ---
 public:
  // A named child of the shell (null when the screen has none).
  std::shared_ptr<engine::MovieClip> clip(const std::string& name) const;
  // A named child of a container, null-safe.
  static std::shared_ptr<engine::DisplayObject> childIn(const std::shared_ptr<engine::DisplayObject>& parent,
                                                        const std::string& name);
  // A named child clip of a container, null-safe.
  static std::shared_ptr<engine::MovieClip> clipIn(const std::shared_ptr<engine::DisplayObject>& parent,
                                                   const std::string& name);

 private:
  // Listens once per (target, type, handler): a second wiring of the same handler does nothing.
  // The shell holds the connection, so nothing it wired outlives it.
  void listen(engine::EventDispatcher& target, const std::string& type, Handler handler);
  void unlisten(engine::EventDispatcher& target, const std::string& type, Handler handler);
  // A press handler on a control (marked as a button).
  void wirePress(const std::shared_ptr<engine::DisplayObject>& control, Handler handler);
  // A per-display-frame step of the shell.
  void everyFrame(Handler handler);
  void stopEveryFrame(Handler handler);
  // A one-shot delay that calls fn on the shell if it is still there; returns its handle.
  int after(double ms, void (PhoneShell::*fn)());
  void showChild(const std::string& name, bool visible);
  void showFeedback(bool visible) { showChild("feedback", visible); }
  // Plays a control's press flash (its child mc) from frame 2.
  static void flash(const std::shared_ptr<engine::DisplayObject>& control);
  int muteFrame() const;
  std::string label() const { return currentLabel().value_or(""); }

  engine::Context& ctx_;
  bool heldMute_ = false;  // sound.muted holds until the child's own unmute
  bool started_ = false;   // the start-up ran once: a later one is the finale's restart
  engine::ConnectionSet wired_;
  engine::ConnectionSet visit_;  // one game visit's listening
  engine::ConnectionSet ads_;    // the listening to this start-up's ad timer and clients
};

}  // namespace shell
