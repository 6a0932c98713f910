// The developer's test routine behind F11 in play: a place to try a routine by hand. It does
// nothing in a release.
#pragma once

int TestHook();  // 1
