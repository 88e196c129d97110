# Gathers art, font and sound in the build folder's assets/, and installs copies of them in share/pipkin/.

include(cmake/Sounds.cmake)

find_file(PIPKIN_FONT Andika-Bold.ttf
    PATHS /usr/share/fonts /usr/local/share/fonts "$ENV{HOME}/.local/share/fonts"
    PATH_SUFFIXES truetype/andika sil-andika-fonts TTF
    DOC "The font Andika Bold")
if(NOT PIPKIN_FONT)
    message(FATAL_ERROR "Andika-Bold.ttf was not found: install fonts-sil-andika, or give its path in PIPKIN_FONT.")
endif()
file(REAL_PATH "${PIPKIN_FONT}" font)

# Links, so that an edited drawing shows without a build.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/assets/font")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/art" "${PROJECT_BINARY_DIR}/assets/art" SYMBOLIC)
file(CREATE_LINK "${font}" "${PROJECT_BINARY_DIR}/assets/font/Andika-Bold.ttf" SYMBOLIC)

install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/art" DESTINATION share/pipkin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/sound" DESTINATION share/pipkin FILES_MATCHING PATTERN "*.wav")
install(FILES "${font}" DESTINATION share/pipkin/font RENAME Andika-Bold.ttf)
