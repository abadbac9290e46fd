#!/usr/bin/env bash
# Builds the Debian package of a configured build folder and checks what it installs: the program
# (in its own folder under /usr, with a link on the search path), its translations, manual,
# credits and README, the desktop entry and icon, and the polkit action that names the installed
# program. Nothing lies under /usr/local. Every file must be root's and writable by no one else, as
# the rule that skips the password prompt requires. Its postrm removes, on removal only, every
# user's rule and the folder menu entry.
# Usage: check-package.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
dpkg-deb -c "$deb" > "$out/contents"
prefix=/usr

failed=0
expect() {
  if ! grep -qE "$1" "$out/contents"; then echo "missing from the package: $1"; failed=1; fi
}
program="$prefix/lib/quillonbeck/quillonbeck"
expect "^-rwxr-xr-x root/root .* \.$program\$"
expect "^lrwxrwxrwx root/root .* \.$prefix/bin/quillonbeck -> \.\./lib/quillonbeck/quillonbeck\$"
expect " \.$prefix/lib/quillonbeck/Credits\.txt\$"
expect " \.$prefix/lib/quillonbeck/README\.md\$"
expect " \.$prefix/lib/quillonbeck/help/en/Quillonbeck\.html\$"
for code in cs cz de el en es fr hu it ja pl ru; do
  expect " \.$prefix/lib/quillonbeck/languages/$code\.qm\$"
done
expect " \.$prefix/share/applications/quillonbeck\.desktop\$"
expect " \.$prefix/share/icons/hicolor/scalable/apps/quillonbeck\.svg\$"
expect " \./usr/share/polkit-1/actions/org\.quillonbeck\.index\.policy\$"
if grep -vE '^[-dl]r[-w][-xs]r-[-xs]r-[-xt] root/root ' "$out/contents" | grep -v '^l' | grep -q .; then
  echo "files that are not root's or that others may write:"; grep -vE '^[-dl]r[-w][-xs]r-[-xs]r-[-xt] root/root ' "$out/contents"
  failed=1
fi

if grep -q ' \./usr/local' "$out/contents"; then
  echo "the package puts files under /usr/local:"; grep ' \./usr/local' "$out/contents"; failed=1
fi

dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - > "$out/control"
if ! grep -qE '^-rwxr-xr-x root/root .* \./postrm$' "$out/control"; then
  echo "no postrm of root's that runs"; cat "$out/control"; failed=1
fi
dpkg-deb -I "$deb" postrm > "$out/postrm"
for removed in '/etc/sudoers.d/quillonbeck-skipuac-\*' 'quillonbeck-search-folder\.desktop' 'update-desktop-database' \
               '^remove \| purge' 'remove_entry /usr/share/applications'; do
  if ! grep -qE "$removed" "$out/postrm"; then echo "the postrm lacks $removed"; failed=1; fi
done
if grep -qE '^ *upgrade' "$out/postrm"; then echo "the postrm acts on an upgrade"; failed=1; fi
sh -n "$out/postrm" || failed=1

# Removal in a stand-in root: the menu entry goes, the system's applications folder and its cache
# stay, and the folder an earlier version made under /usr/local goes with the cache it made there.
if command -v update-desktop-database > /dev/null; then
  fake="$out/fakeroot"
  mkdir -p "$fake/usr/share/applications" "$fake/usr/local/share/applications"
  for folder in usr/share/applications usr/local/share/applications; do
    printf '[Desktop Entry]\nType=Application\nName=Search\nExec=q -path %%f\nMimeType=inode/directory;\n' \
      > "$fake/$folder/quillonbeck-search-folder.desktop"
    update-desktop-database "$fake/$folder"
  done
  sed -e "s#/usr/share/applications#$fake/usr/share/applications#g" \
      -e "s#/usr/local/share/applications#$fake/usr/local/share/applications#g" \
      -e "s#/etc/sudoers.d/#$fake/sudoers.d/#g" "$out/postrm" > "$out/postrm-fake"
  sh "$out/postrm-fake" remove
  if [ -e "$fake/usr/share/applications/quillonbeck-search-folder.desktop" ] ||
     grep -q quillonbeck "$fake/usr/share/applications/mimeinfo.cache" ||
     [ -e "$fake/usr/local/share/applications" ]; then
    echo "removal left the folder menu entry, its cache line or the folder an earlier version made:"
    find "$fake" -print; failed=1
  fi
fi

dpkg-deb -x "$deb" "$out/root"
policy="$out/root/usr/share/polkit-1/actions/org.quillonbeck.index.policy"
if ! grep -q "<annotate key=\"org.freedesktop.policykit.exec.path\">$program</annotate>" "$policy"; then
  echo "the polkit action does not name $program"; failed=1
fi
if command -v desktop-file-validate > /dev/null &&
   ! desktop-file-validate "$out/root$prefix/share/applications/quillonbeck.desktop"; then
  failed=1
fi
dpkg-deb -f "$deb" Package Depends

[ "$failed" -eq 0 ] || exit 1
echo "package check: $(wc -l < "$out/contents") entries in $(basename "$deb")"
