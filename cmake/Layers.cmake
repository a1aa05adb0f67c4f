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
# The window-toolkit side's folders, bottom to top, and the folders each may
# include besides its own; the libraries each links give it exactly these.
# "engine side" is every layer below them (numeric, platform, core,
# functions, format, finance, engine, layouts, store, frontend); the panes
# read the records when they paint, and the rest reach the engine through
# frontend/ alone (scripts/check-layers holds them to it).
#
#   folder    may include
#   --------  ------------------------------------------
#   widgets   (the toolkit only)
#   panes     widgets, engine side
#   views     panes, widgets, frontend
#   prefs     views, panes, widgets, frontend
#   app       prefs, views, panes, widgets, frontend
#
# No folder includes one above it, nor cli/: the main window opens the
# settings forms through prefs/settings_host.h, which it implements.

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
