"""The story's words besides the speech cloud's phrases (which are in make_story.py and
phrases.txt): catalogue id -> the English text, drawn by make_story.py and make_scenes.py."""

TEXTS = {
    "story.menu.title": "The Queen's Baby",
    "story.hint.push": "Stroke the arrow down!",
}
