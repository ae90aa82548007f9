// SPDX-License-Identifier: MIT
#include "velkaro/recursos.h"
