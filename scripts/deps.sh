#!/usr/bin/env bash
# Installs the Debian packages Velmora builds, runs and tests with. Does nothing
# (and asks for nothing) when they are all there already.
set -euo pipefail

# Both of Debian's General MIDI soundfonts: FluidR3 (fluid-soundfont-gm, which
# most desktops with music software have) takes default-GM.sf2 over as soon as
# it is there, and the suite must hold with either. MuseScore's General set,
# a third sampled one, checks the listener on sounds it was not tuned on.
packages=(
  g++ clang libclang-rt-14-dev clang-format cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  librtmidi-dev libjack-jackd2-dev libasound2-dev libpulse-dev libfluidsynth-dev timgm6mb-soundfont fluid-soundfont-gm musescore-general-soundfont-small libaubio-dev libzip-dev espeak-ng
  fonts-dejavu-core fonts-wine fonts-wqy-microhei lilypond-fonts
  xvfb xauth xdotool x11-utils openbox jackd2 pulseaudio locales desktop-file-utils appstream shared-mime-info jq
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# jackd2 asks about realtime priority; the answer does not matter here.
echo "jackd2 jackd/tweak_rt_limits boolean false" | "${sudo[@]}" debconf-set-selections 2>/dev/null || true
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "${missing[@]}"
