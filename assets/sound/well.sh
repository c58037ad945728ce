# Strokes, marbles and items. What sounds many times a second is kept soft and short.

notes kalimba 0 'a2'
noise -6 0.04 sine 700/1300 fade q 0.002 0.04 0.035
clip linkBallSE 0.2 -6

notes pizzicato 0 'd2'
clip lineSE 0.25 -7

noise 0 0.09 sine 240/110 fade q 0.003 0.09 0.085
clip fruitSE 0.1 -15

noise 0 0.12 pinknoise bandpass 3200 1.2q fade l 0.001 0.12 0.12
notes glockenspiel -8 "a'"
clip particleSE 0.22 -11

# blast SECONDS HERTZ: a falling thump inside a burst of noise.
blast() {
  noise 0 "$1" sine "$2/38" fade q 0.002 "$1" "$(awk "BEGIN { print $1 - 0.01 }")"
  noise 0 "$1" pinknoise lowpass $(($2 * 14)) fade p 0.002 "$1" "$(awk "BEGIN { print $1 - 0.01 }")"
}

blast 0.3 220
notes glockenspiel -10 "d'4"
clip bombSE.0 0.45

blast 0.35 180
noise -6 0.5 sawtooth 2200/180 lowpass 3500 tremolo 32 60 fade q 0.005 0.5 0.45
clip bombSE.1 0.6

blast 0.7 140
notes timpani -3 'D,10'
notes glockenspiel -13 "zd'af4"
clip bombSE.2 0.85

blast 0.95 110
notes timpani -2 'D,,2D,12'
noise -9 0.9 whitenoise highpass 4500 fade q 0.01 0.9 0.85
notes celesta -7 "zf'd'afdA4"
clip bombSE.3 0.98

notes vibraphone 0 "A/d/f/a/ d'8"
noise -10 0.25 sine 300/1400 tremolo 28 70 fade q 0.05 0.25 0.1
clip bombBornSE 0.75

notes glockenspiel 0 "ad'4"
noise -7 0.12 sine 350/900 fade q 0.004 0.12 0.08
clip nibbetBarSE 0.5 -5

notes ocarina 0 "a/d'/ a2"
clip nibbetSE 0.35 -5

noise -8 0.12 pinknoise bandpass 1200 1q fade t 0.1 0.12 0.02
noise 0 0.2 sine 260/60 fade q 0.001 0.2 0.19 pad 0.12
notes woodblock -2 'z2 D3'
clip hammerSE 0.5

notes harp 0 "d/f/g/a/c'/d'/f'/g'/ a'6"
noise -11 0.5 sawtooth 500/2600 tremolo 45 90 lowpass 5000 fade q 0.1 0.5 0.3
clip colorLightSE 0.85

# Praise: the longer the chain, the longer the flourish.
notes xylophone 0 'c2 f6'
notes pizzicato -6 'z2 [A,F]4'
clip goodSE 0.6

notes xylophone 0 'cf a6'
notes celesta -4 "z2 [fc']8"
clip niceSE 0.75

notes xylophone 0 "cfa c'6"
notes celesta -3 "z3 [ac'f']9"
notes pizzicato -6 'z3 [F,C]4'
clip perfectSE 0.9

notes xylophone 0 "c/f/a/c'/ d'e' f'6"
notes glockenspiel -5 "z4 f'a'c''8"
notes horn -6 'z2 [CG]2 [CFA]7'
clip amagingSE 0.98

notes marimba 0 'FAc GBd [cf]6'
notes celesta -4 "z6 [fa]8"
clip levelUpSE 0.95
