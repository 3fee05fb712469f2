# The theme sizes the icon is blown up to live in one place, kIconSizes in
# src/art/icon_sizes.h, which the game and the art generator use and whose
# tests check them; the install rules and their checks read the list there.
set(plovant_icon_sizes_header ${PROJECT_SOURCE_DIR}/src/art/icon_sizes.h)
file(STRINGS ${plovant_icon_sizes_header} plovant_icon_sizes_line REGEX "kIconSizes *\\{")
string(REGEX MATCH "\\{([0-9, ]+)\\}" plovant_icon_sizes_braces "${plovant_icon_sizes_line}")
string(REGEX MATCHALL "[0-9]+" PLOVANT_ICON_SIZES "${CMAKE_MATCH_1}")
if(NOT PLOVANT_ICON_SIZES)
    message(FATAL_ERROR "No icon sizes in kIconSizes{...} of ${plovant_icon_sizes_header}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${plovant_icon_sizes_header})
