# Sound-building helpers shared by every recipe (sourced by bake.sh, never run on its own).
# Every helper writes 32-bit float mono WAV at 44.1 kHz, so intermediate mixes never clip;
# bake.sh normalises and encodes the recipe's final out.wav.
# All sox calls run with -R so noise and dither are seeded: the same recipe gives the same bytes.

RATE=44100

S() { sox -R -V1 "$@"; }
# Output options for intermediate files.
F=(-e floating-point -b 32 -r "$RATE" -c 1)

# gen OUT SYNTH-ARGS... [EFFECTS...]   e.g. gen a.wav 0.2 sine 880 fade 0 0.2 0.1
gen() { local out=$1; shift; S -r "$RATE" -n "${F[@]}" "$out" synth "$@"; }
# fx IN OUT EFFECTS...
fx() { local in=$1 out=$2; shift 2; S "$in" "${F[@]}" "$out" "$@"; }
# mix OUT [-v VOL] IN [-v VOL] IN ...   (shorter inputs are padded with silence)
mix() { local out=$1; shift; S -m "$@" "${F[@]}" "$out"; }
# cat_ OUT IN...   concatenation
cat_() { local out=$1; shift; S "$@" "${F[@]}" "$out"; }
# silence OUT SECONDS (or NNNs for samples)
silence() { S -r "$RATE" -n "${F[@]}" "$1" trim 0 "$2"; }
# at IN SECONDS OUT   the input delayed by SECONDS
at() { fx "$1" "$3" pad "$2"; }
# fit IN OUT SAMPLES   cut or pad to exactly SAMPLES samples
fit() { fx "$1" "$2" pad 0 30 trim 0 "${3}s"; }
# len IN -> length in seconds
len() { soxi -D "$1"; }

# Frequency arithmetic without a calculator: awk does the floating point.
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Vibrato as a chain of bend segments: vib DURATION RATE_HZ CENTS [DECAY]
# prints bend arguments; DECAY (0..1) shrinks the depth over the sound.
vib() {
  awk -v d="$1" -v r="$2" -v c="$3" -v k="${4:-0}" 'BEGIN {
    q = 1 / (4 * r); t = 0; s = "";
    # a quarter up, then half-cycles down/up, ending back near the centre
    first = 1; dir = 1;
    while (t + q <= d) {
      depth = c * (1 - k * t / d);
      if (first) { amt = depth; seg = q; first = 0 } else { amt = 2 * depth * dir; seg = 2 * q }
      if (t + seg > d) break;
      s = s sprintf(" 0,%d,%.4f", (first ? amt : amt), seg);
      t += seg; dir = -dir;
    }
    print s }'
}

# Note names to semitones from A4 (C4 = -9). Accepts C4, F#3, Bb2.
st() {
  local n=$1 b acc=0 rest
  case ${n:0:1} in C) b=-9;; D) b=-7;; E) b=-5;; F) b=-4;; G) b=-2;; A) b=0;; B) b=2;;
    *) echo "bad note $n" >&2; return 1;; esac
  rest=${n:1}
  case $rest in '#'*) acc=1; rest=${rest:1};; b*) acc=-1; rest=${rest:1};; esac
  echo $(( b + acc + (rest - 4) * 12 ))
}
# hz NOTE -> frequency
hz() { calc "440 * 2 ^ ($(st "$1") / 12)"; }

# ---- sequencer ---------------------------------------------------------------------------
# voice OUT INSTRUMENT SLOT_SAMPLES TOKENS...
#   token: NAME[:SLOTS] where NAME is a note (C4), a chord (C4+E4+G4), a drum name, or '.' (rest).
#   The instrument is a function "INSTRUMENT OUT NAME SAMPLES" that writes exactly SAMPLES samples.
#   Every note is cut to its slot, so a voice is exactly (sum of slots) x SLOT_SAMPLES long.
voice() {
  local out=$1 inst=$2 slot=$3; shift 3
  local files=() tok name n samples f parts p i
  for tok in "$@"; do
    name=${tok%%:*}; n=1; [[ $tok == *:* ]] && n=${tok##*:}
    samples=$(( n * slot ))
    f="c_${inst}_${name//[#+]/_}_${samples}.wav"
    if [[ ! -f $f ]]; then
      if [[ $name == . ]]; then
        silence "$f" "${samples}s"
      elif [[ $name == *+* ]]; then
        IFS=+ read -ra parts <<<"$name"
        local chord=(); i=0
        for p in "${parts[@]}"; do "$inst" "$f.$i.wav" "$p" "$samples"; chord+=("$f.$i.wav"); i=$((i+1)); done
        mix "$f" "${chord[@]}"
      else
        "$inst" "$f" "$name" "$samples"
      fi
    fi
    files+=("$f")
  done
  cat_ "$out" "${files[@]}"
}
# check_len FILE SAMPLES: fail loudly when a voice does not fill its bars exactly
check_len() {
  local got; got=$(soxi -s "$1")
  [[ $got == "$2" ]] || { echo "$1: $got samples, expected $2" >&2; return 1; }
}

# ---- instruments (OUT NOTE SAMPLES) --------------------------------------------------------
# Each shapes its note inside the slot and ends at silence, so slots join without clicks.
_env() { # _env SAMPLES ATTACK_S RELEASE_S TYPE -> fade arguments
  echo "fade ${4:-h} $2 ${1}s $3"
}
ins_bass() {   # round plucked bass
  gen "$1" "${3}s" square "%$(st "$2")" lowpass 700 lowpass 900 $(_env "$3" 0.004 "$(calc "$3/$RATE*0.6")" l) vol 0.9
}
ins_tuba() {   # oom-pah bass, brassy
  gen "$1" "${3}s" sawtooth "%$(st "$2")" lowpass 500 overdrive 4 lowpass 800 $(_env "$3" 0.01 "$(calc "$3/$RATE*0.5")" q)
}
ins_lead() {   # bright square lead with a little bite
  gen "$1" "${3}s" square "%$(st "$2")" lowpass 3200 $(_env "$3" 0.005 "$(calc "$3/$RATE*0.45")" h) vol 0.55
}
ins_pluck() {  # guitar-like pluck
  gen "$1" "${3}s" pluck "%$(st "$2")" $(_env "$3" 0.002 "$(calc "$3/$RATE*0.7")" l)
}
ins_stab() {   # short off-beat chord note
  gen "$1" "${3}s" triangle "%$(st "$2")" lowpass 2500 $(_env "$3" 0.003 "$(calc "$3/$RATE*0.8")" l) vol 0.5
}
ins_organ() {  # spooky organ: fundamental plus octave and fifth, slow attack
  local s; s=$(st "$2")
  gen "$1.a.wav" "${3}s" sine "%$s"
  gen "$1.b.wav" "${3}s" sine "%$((s+12))"
  gen "$1.c.wav" "${3}s" triangle "%$((s+19))"
  mix "$1.m.wav" -v 0.6 "$1.a.wav" -v 0.3 "$1.b.wav" -v 0.15 "$1.c.wav"
  fx "$1.m.wav" "$1" tremolo 6 30 $(_env "$3" 0.03 "$(calc "$3/$RATE*0.4")" h)
}
ins_ghost() {  # wobbly theremin-like sine
  local d; d=$(calc "$3/$RATE")
  gen "$1.r.wav" "${3}s" sine "%$(st "$2")"
  fx "$1.r.wav" "$1" bend $(vib "$d" 6 35) $(_env "$3" 0.02 "$(calc "$d*0.35")" h) vol 0.8
  fit "$1" "$1.f.wav" "$3"; mv "$1.f.wav" "$1"
}
ins_harp() {   # harpsichord-ish: pluck plus a bright square overtone
  local s; s=$(st "$2")
  gen "$1.a.wav" "${3}s" pluck "%$s"
  gen "$1.b.wav" "${3}s" square "%$((s+12))" lowpass 4000
  mix "$1.m.wav" -v 0.8 "$1.a.wav" -v 0.15 "$1.b.wav"
  fx "$1.m.wav" "$1" $(_env "$3" 0.001 "$(calc "$3/$RATE*0.85")" l)
}
ins_drum() {   # k kick, s snare, h closed hat, o open hat, t low tom, b wood block
  local out=$1 n=$2 samples=$3
  case $n in
    k) gen "$out.x.wav" 0.16 sine 150:42 fade l 0 0.16 0.15
       gen "$out.y.wav" 0.01 whitenoise lowpass 3000 fade 0 0.01 0.01
       mix "$out.z.wav" -v 1 "$out.x.wav" -v 0.3 "$out.y.wav" ;;
    s) gen "$out.x.wav" 0.14 whitenoise lowpass 7000 highpass 900 fade l 0 0.14 0.13
       gen "$out.y.wav" 0.08 sine 210:160 fade l 0 0.08 0.07
       mix "$out.z.wav" -v 0.7 "$out.x.wav" -v 0.5 "$out.y.wav" ;;
    h) gen "$out.z.wav" 0.035 whitenoise highpass 7000 fade l 0 0.035 0.03 vol 0.45 ;;
    o) gen "$out.z.wav" 0.16 whitenoise highpass 6000 fade l 0 0.16 0.15 vol 0.35 ;;
    t) gen "$out.z.wav" 0.22 sine 120:80 fade l 0 0.22 0.2 vol 0.8 ;;
    b) gen "$out.z.wav" 0.06 sine 900 sine 1350 fade l 0 0.06 0.055 vol 0.5 ;;
    *) echo "unknown drum $n" >&2; return 1 ;;
  esac
  fit "$out.z.wav" "$out" "$samples"
}

# ---- effect building blocks -----------------------------------------------------------------
# neigh OUT BASE_HZ DURATION: a horse whinny; a buzzy tone rising fast then falling in a
# wide fast vibrato, shaped by two formant bands, with breath noise.
neigh() {
  local out=$1 f=$2 d=$3 top low
  top=$(calc "$f*2.0"); low=$(calc "$f*0.7")
  gen "$out.a.wav" "$(calc "$d*0.2")" sawtooth "$f:$top"
  gen "$out.b.wav" "$(calc "$d*0.8")" sawtooth "$top:$low"
  cat_ "$out.c.wav" "$out.a.wav" "$out.b.wav"
  fx "$out.c.wav" "$out.d.wav" bend $(vib "$d" 12 300 0.3)
  fx "$out.d.wav" "$out.f1.wav" sinc 600-1300
  fx "$out.d.wav" "$out.f2.wav" sinc 1800-2900
  gen "$out.n.wav" "$d" pinknoise sinc 1000-4000
  mix "$out.m.wav" -v 1 "$out.f1.wav" -v 0.6 "$out.f2.wav" -v 0.12 "$out.n.wav"
  fx "$out.m.wav" "$out" fade q 0.05 "$d" "$(calc "$d*0.45")" tremolo 22 25
}
# metal OUT HZ DURATION: struck metal, inharmonic partials with a click
metal() {
  local out=$1 f=$2 d=$3
  gen "$out.a.wav" "$d" sine "$f" sine "$(calc "$f*2.76")" sine "$(calc "$f*5.40")" sine "$(calc "$f*8.93")" fade l 0 "$d" "$d"
  gen "$out.b.wav" 0.012 whitenoise highpass 2000 fade 0 0.012 0.012
  mix "$out" -v 1 "$out.a.wav" -v 0.5 "$out.b.wav"
}
# wood OUT HZ: hollow wooden knock
wood() {
  local out=$1 f=$2
  gen "$out.a.wav" 0.12 sine "$f" sine "$(calc "$f*2.3")" fade l 0 0.12 0.115
  gen "$out.b.wav" 0.02 brownnoise sinc 300-2500 fade 0 0.02 0.02
  mix "$out" -v 1 "$out.a.wav" -v 0.7 "$out.b.wav"
}
# thump OUT HZ DURATION: low punch (kicks, hits)
thump() {
  local out=$1 f=$2 d=$3
  gen "$out.a.wav" "$d" sine "$f:$(calc "$f*0.3")" fade l 0 "$d" "$d"
  gen "$out.b.wav" 0.03 brownnoise lowpass 2500 fade 0 0.03 0.03
  mix "$out" -v 1 "$out.a.wav" -v 0.6 "$out.b.wav"
}
# whoosh OUT DURATION LOW HIGH: air rushing past, a band sweeping from LOW to HIGH Hz
whoosh() {
  local out=$1 d=$2 lo=$3 hi=$4 i parts=() b0 b1 t
  for i in 0 1 2 3 4 5; do
    b0=$(calc "$lo * ($hi/$lo) ^ ($i/6)"); b1=$(calc "$lo * ($hi/$lo) ^ (($i+1.5)/6)")
    t=$(calc "$d*$i/8")
    gen "$out.$i.wav" "$(calc "$d*0.4")" pinknoise sinc "$b0-$b1" fade h "$(calc "$d*0.2")" "$(calc "$d*0.4")" "$(calc "$d*0.2")" pad "$t"
    parts+=("$out.$i.wav")
  done
  mix "$out" "${parts[@]}"
}
# boing OUT LOW HIGH DURATION: a spring, rising pitch wobbling and dying away
boing() {
  local out=$1 lo=$2 hi=$3 d=$4
  gen "$out.a.wav" "$d" triangle "$lo:$hi" sine "$(calc "$lo*2"):$(calc "$hi*2")"
  fx "$out.a.wav" "$out.b.wav" bend $(vib "$d" 13 450 0.7)
  fx "$out.b.wav" "$out" lowpass 3000 fade h 0.005 "$d" "$(calc "$d*0.9")"
}
# splat OUT DURATION: wet slap
splat() {
  local out=$1 d=$2
  gen "$out.a.wav" "$d" brownnoise lowpass 1800 fade l 0 "$d" "$d"
  gen "$out.b.wav" "$(calc "$d*0.5")" sine 160:50 fade l 0 "$(calc "$d*0.5")" "$(calc "$d*0.5")"
  gen "$out.c.wav" "$d" whitenoise sinc 500-1500 tremolo 35 80 fade l 0 "$d" "$d"
  mix "$out" -v 1 "$out.a.wav" -v 0.7 "$out.b.wav" -v 0.5 "$out.c.wav"
}
# coin OUT HZ1 HZ2: two-note square chime
coin() {
  gen "$1.a.wav" 0.07 square "$2" fade 0 0.07 0.01
  gen "$1.b.wav" 0.35 square "$3" fade l 0 0.35 0.33
  cat_ "$1.c.wav" "$1.a.wav" "$1.b.wav"; fx "$1.c.wav" "$1" lowpass 6000
}
# thunder OUT DURATION: crack then a long rolling rumble
thunder() {
  local out=$1 d=$2
  gen "$out.a.wav" 0.25 whitenoise lowpass 5000 fade l 0 0.25 0.24
  gen "$out.b.wav" "$d" brownnoise lowpass 220 lowpass 300 tremolo 3 60 fade h 0.05 "$d" "$(calc "$d*0.7")"
  gen "$out.c.wav" "$(calc "$d*0.6")" brownnoise lowpass 600 tremolo 9 70 fade l 0 "$(calc "$d*0.6")" "$(calc "$d*0.55")" pad 0.1
  mix "$out.m.wav" -v 0.8 "$out.a.wav" -v 1.4 "$out.b.wav" -v 0.8 "$out.c.wav"
  fx "$out.m.wav" "$out" reverb 40 gain -n -1
}
# croak OUT HZ DURATION: a frog's ribbit, a buzz pulsed fast through a nasal band
croak() {
  local out=$1 f=$2 d=$3
  gen "$out.a.wav" "$d" sawtooth "$f:$(calc "$f*0.85")" sinc 250-1400 tremolo 28 95 fade q 0.01 "$d" "$(calc "$d*0.3")"
  fx "$out.a.wav" "$out" overdrive 8 vol 0.8
}
# wail OUT LOW HIGH DURATION: ghostly "oooOOOooo" rising then sinking with slow vibrato
wail() {
  local out=$1 lo=$2 hi=$3 d=$4 h
  h=$(calc "$d/2")
  gen "$out.a.wav" "$h" sine "$lo:$hi"
  gen "$out.b.wav" "$h" sine "$hi:$(calc "$lo*0.9")"
  cat_ "$out.c.wav" "$out.a.wav" "$out.b.wav"
  fx "$out.c.wav" "$out.d.wav" bend $(vib "$d" 5 60)
  gen "$out.n.wav" "$d" pinknoise sinc 400-2000 vol 0.06
  mix "$out.m.wav" -v 1 "$out.d.wav" -v 1 "$out.n.wav"
  fx "$out.m.wav" "$out" fade h "$(calc "$d*0.25")" "$d" "$(calc "$d*0.35")" reverb 60 50 100
}
# laugh OUT HZ COUNT SYLLABLE_S: "ha-ha-ha", falling a little at each syllable
laugh() {
  local out=$1 f=$2 n=$3 s=$4 i parts=() g on
  on=$(calc "$s*0.65")
  for ((i = 0; i < n; i++)); do
    g=$(calc "$f * (1 - 0.04*$i)")
    gen "$out.$i.s.wav" "$on" sawtooth "$(calc "$g*1.08"):$g" sinc 500-2600 fade q 0.01 "$on" "$(calc "$on*0.5")"
    gen "$out.$i.n.wav" "$(calc "$s*0.15")" whitenoise sinc 800-4000 fade 0 "$(calc "$s*0.15")" "$(calc "$s*0.1")" vol 0.15
    cat_ "$out.$i.c.wav" "$out.$i.n.wav" "$out.$i.s.wav"
    fit "$out.$i.c.wav" "$out.$i.wav" "$(printf '%.0f' "$(calc "$s*$RATE")")"
    parts+=("$out.$i.wav")
  done
  cat_ "$out.l.wav" "${parts[@]}"
  fx "$out.l.wav" "$out" bend $(vib "$(calc "$n*$s")" 9 60) 
}
# bell OUT HZ DURATION: church bell, strike tone plus hum partials
bell() {
  local out=$1 f=$2 d=$3
  gen "$out.a.wav" "$d" sine "$(calc "$f*0.5")" sine "$f" sine "$(calc "$f*1.2")" sine "$(calc "$f*1.5")" sine "$(calc "$f*2.0")" sine "$(calc "$f*2.5")" sine "$(calc "$f*3.0")"
  fx "$out.a.wav" "$out.b.wav" fade l 0.002 "$d" "$d"
  gen "$out.c.wav" "$d" sine "$(calc "$f*0.5")" fade t 0.002 "$d" "$d"
  mix "$out.m.wav" -v 1 "$out.b.wav" -v 0.6 "$out.c.wav"
  fx "$out.m.wav" "$out" reverb 50
}
# gong OUT HZ DURATION: low inharmonic shimmer that swells after the strike
gong() {
  local out=$1 f=$2 d=$3
  gen "$out.a.wav" "$d" sine "$f" sine "$(calc "$f*1.47")" sine "$(calc "$f*2.09")" sine "$(calc "$f*2.56")" sine "$(calc "$f*3.3")" sine "$(calc "$f*4.1")"
  fx "$out.a.wav" "$out.b.wav" tremolo 4.5 30 fade l 0.004 "$d" "$(calc "$d*0.95")"
  thump "$out.t.wav" "$f" 0.25
  mix "$out.m.wav" -v 1 "$out.b.wav" -v 0.6 "$out.t.wav"
  fx "$out.m.wav" "$out" reverb 60
}
# scream OUT LOW HIGH DURATION: a cartoon yell, rising with vibrato and rasp
scream() {
  local out=$1 lo=$2 hi=$3 d=$4
  gen "$out.a.wav" "$d" sawtooth "$lo:$hi"
  fx "$out.a.wav" "$out.b.wav" bend $(vib "$d" 7 80) sinc 500-3500 overdrive 10
  fx "$out.b.wav" "$out" fade q 0.03 "$d" "$(calc "$d*0.4")"
}
# fanfare NOTE_LIST: brass chord helper used by trumpets
ins_brass() {
  local d; d=$(calc "$3/$RATE")
  gen "$1.r.wav" "${3}s" sawtooth "%$(st "$2")" lowpass 2600 overdrive 3
  fx "$1.r.wav" "$1" bend $(vib "$d" 6 18) $(_env "$3" 0.03 "$(calc "$d*0.3")" q)
  fit "$1" "$1.f.wav" "$3"; mv "$1.f.wav" "$1"
}
