# Obstacles, monsters and the things that are collected. Each sounds like what it is made of.

# A chest splinters, is knocked, or springs its lock.
noise 0 0.3 pinknoise bandpass 1100 0.7q tremolo 38 85 fade q 0.001 0.3 0.29
notes woodblock -2 'D/A,/F,2'
clip rockSE 0.42

notes woodblock 0 'G,2'
noise -3 0.12 sine 190/80 fade q 0.001 0.12 0.11
clip attackBlockSE 0.25 -4

noise -3 0.03 whitenoise bandpass 3500 3q fade q 0.001 0.03 0.028 pad 0 0.04 repeat 1
notes musicbox 0 "z2 gc'6"
clip keyBoxSE 0.65

noise 0 0.45 whitenoise lowpass 5000 tremolo 24 70 fade p 0.001 0.45 0.44
notes timpani -1 'A,,6'
clip smashSE 0.6

noise 0 0.32 triangle 330/90 tremolo 21 85 fade q 0.005 0.32 0.2
noise -9 0.2 pinknoise bandpass 700 3q tremolo 30 90 fade q 0.01 0.2 0.15
clip blackJellySE 0.36 -4

noise -3 0.35 whitenoise highpass 4200 tremolo 42 80 fade p 0.001 0.35 0.34
notes glockenspiel 0 "d''/a'/c''/f'/g'4"
clip iceShieldSE 0.7

noise 0 0.08 sine 380/1500 fade q 0.004 0.08 0.04
noise -6 0.06 sine 650/2100 fade q 0.004 0.06 0.03 pad 0.08
clip bubbleSE 0.22 -5

noise 0 0.06 sine 3400/2200 fade q 0.005 0.06 0.03 pad 0 0.04 repeat 1
noise -1 0.5 pinknoise bandpass 600 1q tremolo 15 100 fade q 0.02 0.5 0.35
clip batSE 0.55 -6

noise 0 0.18 sine 200/55 fade q 0.001 0.18 0.17
notes bassoon -1 'z/ A,,^G,,/=G,,/ D,,4' overdrive 14 tremolo 24 45
clip bossHitSE 0.6

notes choir 0 '[DA]2 [^C^G]6' tremolo 8 40
notes bells -4 'D8'
clip reaperSE 0.85 -4

notes vibraphone -3 'g4'
noise 0 0.28 sine 590/1570 tremolo 26 90 fade q 0.01 0.28 0.14
clip ufoGetScoreSE 0.42 -6

noise 0 0.75 sine 390/2800 tremolo 15 90 fade q 0.02 0.75 0.5
notes celesta 0 "z2 gc'g'8"
clip ufoClearSE 0.92 -4

notes musicbox 0 "c'af' a'8"
notes harp -5 '[Fc]8'
clip seedSE 0.85

notes celesta 0 "g/a/ [c'g']6"
notes marimba -5 'c3'
clip itemGetMissionSE 0.55 -5
