# The short tunes that open and close a stage. Good news comes in F major, bad news in D minor.

notes celesta 0 "c2f2a2 c'4 a2 b2d'2b2 g2e2g2 [fac'f']24"
notes pizzicato -3 '[F,C]6 [A,F]6 [B,F]6 [CG]6 [F,CA]12'
notes bassoon -7 'F,,4z2 A,,4z2 B,,4z2 C,4z2 F,,14'
notes glockenspiel -12 "z26 fac'f'12"
clip bgmWin 3.4 -5

notes horn -2 '[A,C]2[A,C]2[A,C]2 [CF]6 [DF]4[FB]2 [EG]4[Gc]2 [FA]4[FB]4[EG]4 [FAc]20'
notes celesta 0 "c2c2c2 f6 f4b2 g4c'2 a4d'4e'4 [ac'f']24"
notes timpani -4 'C,2C,2C,2 F,,6 B,,6 C,6 C,4C,4C,2C,2 F,,16'
notes harp -8 "z36 FAcfac'f'12"
clip bgmRankWin 4.4 -5

# It ends on the dominant, as a question.
notes musicbox 0 'd4f4a4 ^g4=b4e4 [e=gb]4 [^cea]20'
notes pizzicato -4 '[D,A,]12 [E,D]12 [G,E]4 [A,,E]12'
notes strings -12 '[DF]12 [D^G]12 [^C=G]18'
clip bgmContinue 3.2 -5

notes bassoon 0 'A,4z ^G,4z =G,4z F,3E,3z D,14'
notes musicbox -4 'f5 e5 _e5 d3^c4 [FAd]20'
notes pizzicato -3 'z38 [D,,D,]8'
clip bgmFail 3.4 -5

notes harp -2 "FAcfac' [fa]8"
notes celesta 0 "z6 c'2c'd'2e'2 [ac'f']14"
notes pizzicato -4 'z6 [CG]3[CB]4 [F,CA]8'
clip bgmStageClear 1.9

notes harp 0 "DFAdfa d'8"
notes pizzicato -5 'z6 [D,A,F]6'
clip stageStartSE 0.95

notes marimba 0 '[A,A]3 [A,A]4'
notes clarinet -8 'E2z E3'
clip readySE 0.6

notes marimba 0 "A[Ddd']8"
notes horn -5 'z[DFA]5'
notes glockenspiel -8 "zd'8"
clip goSE 0.8

notes bells 0 'A3 D12'
notes woodblock -6 'dAdAdA'
clip timeUpSE 0.98

notes celesta 0 "fac'e' [ac'f']10"
notes pizzicato -5 'C4 [F,A]6'
clip compleatedSE 0.95

notes celesta 0 "cfa dgb egc' [fac'f']20"
notes horn -4 '[A,F]3 [B,G]3 [CG]3 [CFA]14'
noise -16 1.2 whitenoise highpass 6000 fade t 0.55 1.2 0.65
clip rankGradeUpSE 2.2

notes glockenspiel 0 "c'2c'c'f'2a'2 [f'c'']16"
notes timpani -3 'C,C,C,C,C,C,C,C, F,,12'
clip rankBestMarkSE 1.8

notes marimba 0 'DFAd FAdf Adfa [dfa]8'
notes celesta -3 "z12 [d'f'a']14"
clip nibbetTimeSE 1.8

notes harp 0 "F,G,A,CDFGAcdfgac'd' f'12"
notes celesta -3 "z15 [fac']2 [gc'e']2 [ac'f']16"
noise -14 1.4 pinknoise highpass 2500 fade t 0.9 1.4 0.5
clip feverOverSE 2.4
