"""The shopping game's words: catalogue id -> the English text. The shops' signs are pictures of
what each sells, so the welcome's title is the only word its art holds."""

TEXTS = {
    "shopping.welcome.title": "Shopping!",
}
