// Stand-in for the staged loader: only its progress, which start-up and the logos screen set.
#pragma once

// 0 to 110.
extern int loading_progress;
