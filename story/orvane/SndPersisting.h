#pragma once

namespace story::orvane {

// What of the story's sound outlives a visit: the child's effects switch holds in every later
// visit, and the music resumes where the last visit stored its place. One record per engine,
// held by the story's class registration (which outlives every visit) and handed to each game;
// everything else of the sound service is made fresh with the visit.
struct SndPersisting {
  bool soundTrigger = true;  // effects are on
  int musicPosition = 1;     // ms, where the music resumes
  int musNumb = 0;           // the current track
};

}  // namespace story::orvane
