// The engine's one owner of an open FILE lives with the file layer, which needs it too.
#pragma once
#include "platform/file_handle.h"
