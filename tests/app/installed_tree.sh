#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a package would, and checks what a
# desktop needs of it: the tree, the menu entry and the AppStream metadata
# (validated, with their translations), the translations, and the installed
# program starting in each language and finding that language's help document
# when started from another working directory.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.velmora.Velmora
status=0
for file in bin/velmora share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man1/velmora.1.gz share/mime/packages/$id.xml \
  share/doc/velmora/Readme.txt share/doc/velmora/使用说明.txt share/velmora/pieces/index.txt share/velmora/pieces/minuet-in-g.musicxml; do
  [[ -f $prefix/$file ]] || { echo "missing: $file"; status=1; }
done
# Under pipefail, "cmd | grep -q" or "cmd | head" fails whenever cmd is
# still writing when the reader has had enough (SIGPIPE): output is captured
# first, and "sed -n 1p" reads to the end.
# The listening module, loaded only when listening is turned on, where the
# program looks for it (lib/<multiarch>/velmora beside bin/), and loadable.
module=$(find "$prefix/lib" -path '*/velmora/libvelmora-listener.so' | sed -n 1p)
if [[ -z $module ]]; then
  echo "missing: the listening module"; status=1
elif [[ $(ldd "$module") != *libaubio* ]]; then
  echo "the listening module does not bring aubio: $module"; status=1
fi
[[ $(ldd "$prefix/bin/velmora") == *libaubio* ]] && { echo "the program itself links aubio (it should load it only to listen)"; status=1; }
# Each language: its translation, its help document, and the name its help
# document has (the English one needs no translation).
declare -A documents=([en]=Readme.txt [zh_CN]=使用说明.txt [de]=Hilfe.txt [fr]=Aide.txt [es]=Ayuda.txt
  [pt_BR]=Ajuda.txt [ja]=ヘルプ.txt [ru]=Справка.txt)
for language in "${!documents[@]}"; do
  [[ -f $prefix/share/doc/velmora/${documents[$language]} ]] || { echo "missing: the $language help document"; status=1; }
  [[ $language == en || -f $prefix/share/velmora/translations/velmora_$language.qm ]] \
    || { echo "missing: the $language translation"; status=1; }
done
translations=$(find "$prefix/share/velmora/translations" -name 'velmora_*.qm' | wc -l)
[[ $translations == 7 ]] || { echo "$translations translations installed, not 7"; status=1; }
for language in de fr es pt_BR ja ru; do
  grep -q "^Comment\[$language\]=" "$prefix/share/applications/$id.desktop" || { echo "the desktop entry has no $language comment"; status=1; }
  grep -q "<summary xml:lang=\"${language/_/-}\">" "$prefix/share/metainfo/$id.metainfo.xml" \
    || { echo "the AppStream metadata has no $language summary"; status=1; }
done
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || { echo "missing: the ${size} px icon"; status=1; continue; }
  # Bytes 16-23 of a PNG are its width and height.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [[ $width == "$size" && $height == "$size" ]] || { echo "the ${size} px icon is ${width}x${height}"; status=1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$prefix/appstream.log" 2>&1 || { cat "$prefix/appstream.log"; status=1; }
grep -qE '^(W|E):' "$prefix/appstream.log" && { echo "AppStream warnings:"; cat "$prefix/appstream.log"; status=1; }
grep -q "^Exec=velmora %f$" "$prefix/share/applications/$id.desktop" || { echo "Exec must name the program, not a path, and take a piece"; status=1; }
grep -q "^MimeType=.*application/vnd.recordare.musicxml+xml;" "$prefix/share/applications/$id.desktop" || { echo "the entry must open MusicXML"; status=1; }
grep -q "^MimeType=.*audio/midi;" "$prefix/share/applications/$id.desktop" || { echo "the entry must open MIDI files"; status=1; }
grep -q "^MimeType=.*application/vnd.velmora.assignment+json;" "$prefix/share/applications/$id.desktop" \
  || { echo "the entry must open assignments"; status=1; }
# The file types as a desktop's database takes them in: read without a
# complaint, each glob its type's.
if XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" >"$prefix/mime.log" 2>&1 && [[ ! -s $prefix/mime.log ]]; then
  globs=$(cat "$prefix/share/mime/globs2")
  for glob in application/vnd.velmora.assignment+json:\*.velmora application/vnd.velmora.result+json:\*.velmora-result; do
    [[ $globs == *"$glob"* ]] || { echo "the file types give no $glob"; status=1; }
  done
else
  echo "the file types do not read:"; cat "$prefix/mime.log"; status=1
fi

# Started from elsewhere, offscreen, in each language: its document is found
# (the name comes from the language's translation).
version=$("$prefix/bin/velmora" --version)
[[ $version == "velmora $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")" ]] \
  || { echo "--version says '$version', the metainfo another release"; status=1; }
for language in "${!documents[@]}"; do
  cd /
  log=$prefix/run-$language.log
  env XDG_CONFIG_HOME="$prefix/config" JACK_NO_START_SERVER=1 QT_QPA_PLATFORM=offscreen VELMORA_DEBUG=1 \
    timeout 5 "$prefix/bin/velmora" --language "$language" >"$log" 2>&1 || true
  expected=$prefix/share/doc/velmora/${documents[$language]}
  found=$(sed -n 's/^velmora: help document: //p' "$log")
  [[ $(realpath -m "$found") == "$(realpath "$expected")" ]] || { echo "$language: help document '$found', expected $expected"; status=1; }
done
[[ $status -eq 0 ]] && echo "installed tree complete and valid; every language starts and finds its help from /"
exit $status
