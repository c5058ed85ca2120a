#include "engine/platform/headless/HeadlessPlatform.hpp"
