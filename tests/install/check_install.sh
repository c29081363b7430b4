#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a Linux
# desktop finds there; then builds the Debian package, looks into it,
# unpacks it into a throw-away root and runs tolvar-cli from there.
#
#   check_install.sh BUILD_DIR VERSION EXAMPLE.tlp EXAMPLES_DIR
set -u
build=$1
version=$2
example=$3
examples=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
have() { command -v "$1" >/dev/null 2>&1; }

app_id=org.example.tolvar
sizes="16 22 24 32 48 64 128 256"

# ---- install into a prefix --------------------------------------------------
prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
share=$prefix/share
# The install itself refreshed the desktop's databases in the prefix.
if have update-mime-database; then
  [ -f "$share/mime/mime.cache" ] || fail "cmake --install did not refresh the MIME database"
fi
if have update-desktop-database; then
  [ -f "$share/applications/mimeinfo.cache" ] ||
    fail "cmake --install did not refresh the desktop database"
fi

expected=(
  bin/tolvar
  bin/tolvar-cli
  share/applications/$app_id.desktop
  share/mime/packages/$app_id.xml
  share/metainfo/$app_id.metainfo.xml
  "share/tolvar/Tolvar Computer XP - Kurzreferenz.pdf"
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/icons/hicolor/scalable/mimetypes/application-x-tolvar-program.svg
  share/icons/hicolor/scalable/mimetypes/application-x-tolvar-tlc.svg
  share/man/man1/tolvar.1.gz
  share/man/man1/tolvar-cli.1.gz
  share/doc/tolvar/copyright
  share/doc/tolvar/changelog.Debian.gz
  share/lintian/overrides/tolvar
)
# The example programs with their cases, as the source folder holds them.
example_files=$(cd "$examples" && find . -type f \( -name '*.tlp' -o -name '*.tlt' \) | sed 's|^\./||' | sort)
[ -n "$example_files" ] || fail "no example programs in $examples"
for f in $example_files; do
  expected+=(share/tolvar/examples/$f)
done
for s in $sizes; do
  expected+=(share/icons/hicolor/${s}x${s}/apps/$app_id.png)
  expected+=(share/icons/hicolor/${s}x${s}/mimetypes/application-x-tolvar-program.png)
  expected+=(share/icons/hicolor/${s}x${s}/mimetypes/application-x-tolvar-tlc.png)
done
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for f in bin/tolvar bin/tolvar-cli; do
  [ -x "$prefix/$f" ] || fail "$f is not executable"
done

# Each file type has a document icon of its own.
mimeicons=$share/icons/hicolor/scalable/mimetypes
cmp -s "$mimeicons/application-x-tolvar-program.svg" "$mimeicons/application-x-tolvar-tlc.svg" &&
  fail ".tlp and .tlc files share one document icon"

# Every PNG is a PNG of its folder's size (width and height from its header).
for s in $sizes; do
  for png in "$share"/icons/hicolor/${s}x${s}/*/*.png; do
    [ -f "$png" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "$png is no PNG file"
    [ "$w $h" = "$s $s" ] || fail "$png is $w x $h, expected $s x $s"
  done
done
# The large icons are drawn, not empty: more than a few hundred bytes.
[ "$(stat -c %s "$share/icons/hicolor/256x256/apps/$app_id.png")" -gt 2000 ] ||
  fail "the 256-pixel application icon is (nearly) empty"

# ---- desktop entry ----------------------------------------------------------
desktop=$share/applications/$app_id.desktop
if have desktop-file-validate; then
  desktop-file-validate "$desktop" | grep -v '^.*: hint: ' && fail "desktop-file-validate complains"
  desktop-file-validate "$desktop" >/dev/null || fail "desktop-file-validate failed"
else
  echo "note: desktop-file-validate not found, desktop entry not validated"
fi
grep -qx 'Exec=tolvar %f' "$desktop" || fail "desktop entry does not start tolvar with the file"
grep -qx 'Icon=org.example.tolvar' "$desktop" || fail "desktop entry names another icon"
# One main category, so that the entry stands in one menu ("Bildung").
grep -qx 'Categories=Education;ComputerScience;' "$desktop" || fail "categories differ"
grep -qx 'MimeType=application/x-tolvar-program;application/x-tolvar-tlc;' "$desktop" ||
  fail "desktop entry does not name both MIME types"
if have update-desktop-database; then
  update-desktop-database "$share/applications" || fail "update-desktop-database failed"
  for t in application/x-tolvar-program application/x-tolvar-tlc; do
    grep -qx "$t=$app_id.desktop;" "$share/applications/mimeinfo.cache" ||
      fail "the desktop database does not open $t with $app_id.desktop"
  done
fi

# ---- MIME package -----------------------------------------------------------
mimexml=$share/mime/packages/$app_id.xml
if have xmllint; then
  xmllint --noout "$mimexml" || fail "the MIME package is no well-formed XML"
fi
if have update-mime-database; then
  update-mime-database "$share/mime" || fail "update-mime-database failed"
  for t in application/x-tolvar-program application/x-tolvar-tlc application/x-tolvar-testcases; do
    [ -f "$share/mime/$t.xml" ] || fail "the MIME database does not know $t"
  done
  grep -q 'Tolvar - Testfälle' "$share/mime/application/x-tolvar-testcases.xml" ||
    fail "application/x-tolvar-testcases lacks its comment"
  # Test cases are text for an editor: no double click starts the simulator.
  grep -q 'x-tolvar-testcases' "$desktop" && fail "the desktop entry claims the test-case files"
  grep -q 'Tolvar - Program' "$share/mime/application/x-tolvar-program.xml" ||
    fail "application/x-tolvar-program lacks its comment"
  grep -q 'TLC-Datei' "$share/mime/application/x-tolvar-tlc.xml" ||
    fail "application/x-tolvar-tlc lacks its comment"
  grep -q 'application-x-tolvar-tlc' "$share/mime/generic-icons" "$share/mime/icons" 2>/dev/null ||
    grep -q 'application-x-tolvar-tlc' "$share/mime/application/x-tolvar-tlc.xml" ||
    fail "application/x-tolvar-tlc does not name its icon"
  # What a file manager asks: the type of a file by its name.
  if have mimetype; then
    mkdir -p "$work/files" "$work/empty"
    cp "$example" "$work/files/Beispiel.tlp"
    printf 'inc*1#1\r\n' >"$work/files/Beispiel.tlc"
    printf 'R1=6 R2=7 => R3=42\n' >"$work/files/Beispiel.tlt"
    for pair in Beispiel.tlp=application/x-tolvar-program Beispiel.tlc=application/x-tolvar-tlc \
      Beispiel.tlt=application/x-tolvar-testcases; do
      name=${pair%%=*}
      type=${pair#*=}
      got=$(XDG_DATA_HOME=$work/empty XDG_DATA_DIRS=$share mimetype -b "$work/files/$name")
      [ "$got" = "$type" ] || fail "$name is seen as '$got', expected $type"
    done
  fi
fi

# ---- AppStream metadata -----------------------------------------------------
metainfo=$share/metainfo/$app_id.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo names another version"
if have appstreamcli; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed"
elif have xmllint; then
  xmllint --noout "$metainfo" || fail "metainfo is no well-formed XML"
fi

# ---- the installed programs -------------------------------------------------
out=$("$prefix/bin/tolvar-cli" --version) || fail "installed tolvar-cli --version failed"
[ "$out" = "tolvar-cli $version" ] || fail "tolvar-cli --version says '$out'"
out=$("$prefix/bin/tolvar-cli" run "$example" --type word --set 1=6 --set 2=7)
code=$?
[ $code -eq 0 ] || fail "installed tolvar-cli run exited with $code"
grep -qx 'Register 3: 42' <<<"$out" || fail "installed tolvar-cli run computed: $out"

# Every installed example passes its cases in both languages.
for cases in "$prefix"/share/tolvar/examples/*.tlt; do
  name=$(basename "$cases" .tlt)
  "$prefix/bin/tolvar-cli" test "$cases" "$prefix/share/tolvar/examples/de/$name.tlp" \
    "$prefix/share/tolvar/examples/en/$name.tlp" --summary >"$work/example.log" 2>&1 ||
    fail "the installed example $name fails its cases: $(cat "$work/example.log")"
done

# ---- the Debian package -----------------------------------------------------
if ! have cpack || ! have dpkg-deb; then
  echo "note: cpack or dpkg-deb not found, no package built"
  exit $status
fi
if ! (cd "$build" && cpack -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
# The package's version is the program's with the package revision.
deb=$(ls "$work"/pkg/tolvar_"$version"-[0-9]*_*.deb 2>/dev/null | head -n1)
if [ -z "$deb" ]; then
  ls -l "$work/pkg"
  echo "FAIL: no tolvar_${version}-REVISION_*.deb was built"
  exit 1
fi
[ "$(dpkg-deb -f "$deb" Package)" = tolvar ] || fail "package name is not tolvar"
dpkg-deb -f "$deb" Version | grep -qxE "${version//./\\.}-[0-9]+" ||
  fail "package version $(dpkg-deb -f "$deb" Version) is not $version-REVISION"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6svg6 qt6-translations-l10n; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
# The path is everything after the five listing columns; it may hold blanks.
dpkg-deb -c "$deb" | sed -E 's|^([^ ]+ +){5}||; s|^\./|/|' >"$work/contents"
for f in "${expected[@]}"; do
  grep -qx "/usr/$f" "$work/contents" || fail "the package lacks /usr/$f"
done
# Database caches belong to the target system, never to the package.
for f in /usr/share/mime/mime.cache /usr/share/applications/mimeinfo.cache; do
  grep -qx "$f" "$work/contents" && fail "the package carries $f"
done

root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
# The changelog names the package's own version at its top.
debversion=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/tolvar/changelog.Debian.gz" | head -n1 | grep -qF "tolvar ($debversion)" ||
  fail "changelog.Debian.gz does not start with version $debversion"
# Both manual pages render, each with its name line.
if have man; then
  for page in tolvar tolvar-cli; do
    text=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>&1) ||
      fail "man cannot show $page.1"
    grep -qE "^ *$page +- " <<<"$text" || fail "$page.1 lacks its name line: $(head -n5 <<<"$text")"
  done
fi

# tolvar-cli's page is written by hand: it names every command and option
# that the program's own --help names.
cli_page=$(zcat "$root/usr/share/man/man1/tolvar-cli.1.gz" | sed 's/\\-/-/g')
cli_help=$("$root/usr/bin/tolvar-cli" --help)
for word in $(grep -oE -- '--[a-z][a-z-]*' <<<"$cli_help" | sort -u); do
  grep -qF -- "$word" <<<"$cli_page" || fail "tolvar-cli.1 does not describe $word"
done
for command in $(grep -oE '^  tolvar-cli [a-z]+' <<<"$cli_help" | awk '{print $2}' | sort -u); do
  grep -qF "tolvar-cli $command" <<<"$cli_page" || fail "tolvar-cli.1 does not describe $command"
done

# lintian: any error or warning fails the test (information tags do not).
# The package carries its overrides, each with its reason, in
# /usr/share/lintian/overrides/tolvar; the test suppresses nothing.
if have lintian; then
  if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    fail "lintian finds errors or warnings in the package"
  fi
else
  fail "lintian not found (scripts/deps.sh installs it)"
fi
out=$("$root/usr/bin/tolvar-cli" --version) || fail "tolvar-cli from the package failed"
[ "$out" = "tolvar-cli $version" ] || fail "tolvar-cli from the package says '$out'"

[ $status -eq 0 ] && echo "ok: installation and package"
exit $status
