# `cmake --install` gives a copy that a desktop lists: a valid menu entry and software-centre page, and the icon at
# each usual size. The page is checked without the network, so its screenshot's address is not fetched.
source "$(dirname "$0")/common.inc"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.wildtrail.game

desktop-file-validate "$share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "the software-centre page is not valid"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $icon ]] || fail "there is no icon of $size pixels"
    [[ $(png_size "$icon") == "${size}x$size" ]] || fail "the icon of $size pixels is $(png_size "$icon")"
done
[[ -f $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "there is no scalable icon"
grep -q "<icon type=\"stock\">$id</icon>" "$share/metainfo/$id.metainfo.xml" || fail "the page names another icon"
grep -q "^Icon=$id$" "$share/applications/$id.desktop" || fail "the entry names another icon"

# The page names the licences of the fonts (OFL-1.1) and of the sound font (MIT) whose copyright files are shipped.
for package in fonts-mplus fonts-noto-cjk fluid-soundfont-gm; do
    [[ -f $share/doc/wildtrail/licences/$package.txt ]] || fail "the licence of $package is not shipped"
done
grep -q '<project_license>.*OFL-1.1.*MIT</project_license>' "$share/metainfo/$id.metainfo.xml" ||
    fail "the page does not name the shipped licences"
