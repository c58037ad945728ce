# Buttons, popups and rewards.

notes woodblock -2 'c'
notes marimba 0 'a2'
clip buttonSE 0.16 -6

notes celesta 0 "da d'8"
notes pizzicato -4 '[D,A,]4'
clip touchScreenSE 0.85

notes pizzicato 0 'Ad [fa]4'
notes celesta -5 "z2 d'6"
clip openStageSE 0.65

notes horn 0 '[A,D]2 [DA]6'
notes harp -3 "z2 dfad'6"
clip openModeSE 0.95

notes harp 0 "F/A/c/f/ [ac']8"
noise -14 0.2 pinknoise bandpass 2200 1q fade t 0.12 0.2 0.08
clip rankPopupSE 0.8

notes xylophone 0 "d'2"
clip scoreUpSE 0.18 -8

notes glockenspiel 0 "g' c''5"
clip getCoinSE 0.5 -6

notes glockenspiel 0 "c'f'c'a'f'a' c''6"
noise -13 0.45 whitenoise bandpass 7000 4q tremolo 16 100 fade q 0.005 0.45 0.3
clip getGoldSE 0.95

notes celesta 0 "f/a/ [c'f']10"
notes timpani -7 'F,4'
clip getStarSE 0.85

notes vibraphone 0 "d/f/ [ad']10"
notes glockenspiel -6 "z2 a'd''6"
clip redStarSE 0.85

notes musicbox 0 "c'/f'5"
clip giftStarIn 0.45 -6

noise -6 0.25 sine 1300/350 fade q 0.03 0.25 0.05
notes timpani 0 'z4 F,3 F,4'
notes woodblock -4 'z4 F,3 C2'
clip giftBoxIn 0.85

noise -3 0.07 sine 250/1100 fade q 0.002 0.07 0.04
notes harp -2 "zF/A/c/f/a/c'/ f'8"
notes celesta 0 "z4 [fac'f']10"
clip giftBoxOpen 0.98
