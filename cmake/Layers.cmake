# SPDX-License-Identifier: GPL-3.0-or-later
# The folders as layers.
#
# tallix_layer(<folder> USES <target>...) makes the library tallix_<folder>
# and lets it, and whatever links it, include "<folder>/..." headers. Each
# library sees its own folder and those of the layers it links, and nothing
# else: an include of a layer above, or of one beside it that it does not
# link, names a file the compiler cannot find, so a wrong include fails the
# build instead of growing a cycle. The view is a folder of links in the
# build tree, one per layer, to the source folder. tallix_qt_layer does the
# same for a folder of the window-toolkit side.
#
# Which folder may include which is written once, in scripts/check-layers,
# which also holds the front ends and their forms to the door alone (a
# layer's view here lets through whatever the layers it links may see).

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
  tallix_layer_library(${folder} ${layer_USES})
  set_target_properties(tallix_${folder} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  tallix_cli_optimisation(tallix_${folder})
endfunction()

# tallix_qt_layer(<folder> USES <target>...): a layer of the window-toolkit
# side, whose classes' meta-objects the toolkit's moc generates.
function(tallix_qt_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES")
  tallix_layer_library(${folder} ${layer_USES})
  set_target_properties(tallix_${folder} PROPERTIES AUTOMOC ON)
endfunction()

# The library tallix_<folder>, linked to the targets after the folder, with
# the sources the folder's CMakeLists.txt adds.
function(tallix_layer_library folder)
  set(target tallix_${folder})
  add_library(${target} STATIC)
  tallix_folder_view(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${ARGN})
  add_subdirectory(${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${folder})
endfunction()
