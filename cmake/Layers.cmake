# SPDX-License-Identifier: GPL-3.0-or-later
# The folders as layers.
#
# tallix_layer(<folder> USES <target>...) makes the library tallix_<folder>
# and lets it, and whatever links it, include "<folder>/..." headers. Each
# library sees its own folder and those of the layers it links, and nothing
# else: an include of a layer above, or of one beside it that it does not
# link, names a file the compiler cannot find, so a wrong include fails the
# build instead of growing a cycle. The view is a folder of links in the
# build tree, one per layer, to the source folder.
# tallix_folder_view(<target> <folder>) lets <target>, and whatever links it,
# include "<folder>/..." headers.
function(tallix_folder_view target folder)
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
endfunction()

function(tallix_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES")
  set(target tallix_${folder})
  add_library(${target} STATIC)
  tallix_folder_view(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${layer_USES})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  tallix_cli_optimisation(${target})
  add_subdirectory(${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${folder})
endfunction()
