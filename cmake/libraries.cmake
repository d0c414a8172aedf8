find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(audio REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)

find_file(TARNVOSS_FONT Lato-Black.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.fonts
          PATH_SUFFIXES truetype/lato lato lato-fonts TTF)
