# The sounds that climb as play goes better.

# Each ball of a chain pops one step further up the pentatonic scale, which no chord of the music
# can clash with.
step=0
for note in D F G A c d f g a "c'" "d'" "f'"; do
  notes marimba 0 "${note}4"
  noise -7 0.06 sine $((280 + 50 * step))/$((800 + 110 * step)) fade q 0.002 0.06 0.05
  clip ballSE.$((step++)) 0.4 -4
done

# Each combo leaps a third, from one step further up the full scale.
scale=(F G A B c d e f g a b "c'" "d'" "e'" "f'" "g'" "a'")
for step in {0..14}; do
  notes celesta 0 "${scale[step]} ${scale[step + 2]}6"
  clip "comboSE.$step" 0.65 -4
done
