#include "velkaro/recursos.h"
