score village_waltz.abc
loop mainMusic 60 -11
