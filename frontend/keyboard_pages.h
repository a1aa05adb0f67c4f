// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad's pages and their keys as the layout tables give them: the
// pages' names, and the layers a form shows or copies from.

#include "layouts/keyboard_layouts.h"
