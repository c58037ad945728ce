score tiptoe.abc
loop menuMusic 64 -12

# The limit is nearly used up: a heartbeat under a ticking clock.
noise 0 0.16 sine 130/55 fade q 0.004 0.16 0.14 pad 0 0.06 repeat 1
notes woodblock -5 'z8 d2 z2 A2'
loop warning 1 -8
