#include "GraphicsFixture.h"
