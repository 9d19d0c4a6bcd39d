# cpack -G DEB (or the package target) makes toyphone_VERSION_ARCH.deb of the install above,
# into /usr: apt install ./toyphone_*.deb puts it in the menu, apt remove takes it all away.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME toyphone)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Toy Phone maintainers")
# PLACEHOLDER, like the com.example id: the publisher's name and address.
set(CPACK_PACKAGE_CONTACT "Toy Phone maintainers <toyphone@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toy telephone for young children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section's programs in /usr/games, and the program stays in
# /usr/bin, where the desktop entry and every other install find it.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOYPHONE_HOMEPAGE})
# The shared libraries the program links (dpkg-shlibdeps), and the fonts its text is drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The control file's long description: the summary above, then these lines.
set(CPACK_PACKAGE_DESCRIPTION "A toy telephone for children of three to six and the parent beside them.
The child dials one of three friends (a bunny, a bear and a cat) on a
rotary dial, chats with them in picture bubbles, and is invited to three
little games: a picture story at an ancient court, a shopping trip and a
workout in the gym. Every press answers with a sound and a movement.

For parents, a kiosk mode locks the desktop for a toddler; holding Escape
for three seconds and answering a grown-ups' question leaves it.")
include(CPack)
