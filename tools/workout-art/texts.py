"""The workout's words: catalogue id -> the English text. The welcome's title is a text field of
the manifest (build.py); "Completed" is the word the game's code writes over the full bar, and
it is said aloud, so it stands here with the art's other words."""

TEXTS = {
    "workout.welcome.title": "Gym Time!",
    "workout.completed": "Completed",
}
