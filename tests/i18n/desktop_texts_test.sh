#!/bin/bash
# The desktop entry and the AppStream metadata with a catalog's texts (a
# fixture translating some of them): each translated line right after its
# English one, every English line as it was, both files valid; and a text
# of the files that the catalogs lack stops the build.
#
#   desktop_texts_test.sh TOOL LRELEASE SOURCE_DIR METAINFO_ENGLISH WORK_DIR
set -u
tool=$1 lrelease=$2 source=$3 metainfo=$4 work=$5
desktop=$source/packaging/debian/org.marsopposition.Mars.desktop
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

rm -rf "$work" && mkdir -p "$work"
"$lrelease" -silent "$source/tests/i18n/fixtures/desktop_ar.ts" -qm "$work/mars_ar.qm" || exit 1
"$tool" "$work" "ar" "$desktop" "$work/out.desktop" "$metainfo" "$work/out.metainfo.xml" || fail "the tool failed"

grep -v '\[ar\]=' "$work/out.desktop" | cmp -s - "$desktop" || fail "the desktop entry's English lines changed"
grep -v 'xml:lang="ar"' "$work/out.metainfo.xml" | cmp -s - "$metainfo" || fail "the metadata's English lines changed"
grep -A1 -x 'Comment=See how Mars moves on the sky around opposition, and why it turns back' "$work/out.desktop" |
  grep -qx 'Comment\[ar\]=شاهد كيف يتحرك المريخ في السماء حول التقابل، ولماذا يرتد' || fail "no Comment[ar] after Comment"
grep -qx 'Keywords\[ar\]=المريخ;تقابل;تراجع;مدار;كوكب;فلك;' "$work/out.desktop" || fail "no Keywords[ar]"
grep -qx 'Name\[ar\]=وضع المشرف' "$work/out.desktop" || fail "no Name[ar] of the supervisor action"
grep -q '^Name\[ar\]=Mars' "$work/out.desktop" && fail "an untranslated text written as a translation"
grep -q '<summary xml:lang="ar">شاهد كيف يتحرك المريخ في السماء حول التقابل</summary>' "$work/out.metainfo.xml" ||
  fail "no summary in Arabic"
[[ $(grep -c '<p xml:lang="ar">' "$work/out.metainfo.xml") -eq 1 ]] || fail "not one paragraph in Arabic"
grep -q '<p xml:lang="ar">.*&amp;.*</p>' "$work/out.metainfo.xml" || fail "a paragraph's & not escaped"
desktop-file-validate "$work/out.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$work/out.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }

sed 's/^Comment=.*/Comment=A text nobody marked/' "$desktop" >"$work/unknown.desktop"
if "$tool" "$work" "ar" "$work/unknown.desktop" "$work/unknown.out" "$metainfo" "$work/unknown.xml" 2>"$work/err"; then
  fail "a text not in the catalogs was taken"
fi
grep -q 'not in the catalogs: A text nobody marked' "$work/err" || fail "the message names the text"

[[ $failures -eq 0 ]] && echo "all passed"
exit $((failures > 0))
