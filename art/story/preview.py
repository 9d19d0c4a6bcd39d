# Scenes composed for a look (STORY_PREVIEW=1 only): loose objects where the scenes put them.
def frame640(kids):
    return [ch(pic('StPreviewFrame', 640, 480, lambda d: d.rect(0, 0, 640, 480, 0, '#FFFFFF', 0)))] + kids

clip('PrevScene2', frame640([ch('Background2_bkg'), ch('Cloud_obj', x=13, y=58), ch('Finger_obj', x=398, y=276),
                             ch('Torch_obj', x=440, y=244), ch('Cursor', x=300, y=200)]))
clip('PrevScene2b', frame640([ch('Background2_bkg'), ch('Cup_anim'), ch('Smoke_anim', x=237, y=0)]))
clip('PrevScene3', frame640([ch('Background2_bkg'), ch('Steam_obj', alpha=0.6), ch('Cup_obj', x=15, y=350),
                             ch('Smoke_anim', x=15 + 50 - 40, y=350 - 180), ch('ArrowCircle1_obj', x=200, y=250)]))
clip('PrevScene4', frame640([ch('Background2_bkg'), ch('Cloud_obj', x=480 - 140, y=160 - 130)]))
clip('PrevScene4b', frame640([ch('Background2_bkg'), ch('Palanquin_anim')]))
clip('PrevScene6', frame640([ch('Background4_bkg'), ch('Cloud_obj', x=30 + 140 + 30, y=60 + 130 + 50)]))
clip('PrevScene8', frame640([ch('Background4_bkg'), ch('Gift_obj', x=203, y=177), ch('Finger_obj', x=203 + 76 + 46, y=177, rotation=180)]))
clip('PrevScene9', frame640([ch('Background6_bkg'), ch('Cloud_obj', x=10, y=67)]))
clip('PrevScene10', frame640([ch('Background7_bkg'), ch('Cloud_obj', x=250, y=100), ch('Arrow_obj', x=208, y=338, rotation=180)]))
clip('PrevScene11', frame640([ch('Tummy_scr'), ch('ArrowCircle1_obj', x=200, y=100), ch('Progress_bar', x=21, y=397),
                              ch('Hand_obj', x=330, y=160)]))
clip('PrevScene12', frame640([ch('Background7_bkg'), ch('Cloud_obj', x=250, y=100), ch('Cup_obj', x=5, y=390, scaleX=0.7, scaleY=0.7),
                              ch('Candle_obj', x=501, y=358), ch('ArrowCircle1_obj', x=300, y=250), ch('Progress_bar', x=21, y=397),
                              ch('Steam_obj', alpha=0.4)]))
clip('PrevScene13', frame640([ch('Background7_bkg'), ch('Cloud_obj', x=250, y=100), ch('Candle_anim', x=190, y=300),
                              ch('Arrow_obj', x=230, y=380, rotation=180)]))
clip('PrevScene14', frame640([ch('Background8_bkg'), ch('Hearts_obj')]))
