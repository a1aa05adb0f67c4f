// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The versions of the libraries the calculator runs with, for a front end's
// About box.

#include "platform/library_versions.h"
