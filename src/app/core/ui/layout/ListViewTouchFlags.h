#pragma once
// The two process-wide touch flags of the list views, which keep a drag on a list from becoming a tap on a
// button or cell inside it. The lists write them; every tap handler reads them: a touch counts as a tap
// only while `buttonGlobalDisable` is false and, on a node inside a list, only while
// `listViewGlobalTouchBegin` is true.

// True while the touch in progress has dragged a list.
extern bool buttonGlobalDisable;
// True from a list's touch-began to its touch-ended or touch-cancelled.
extern bool listViewGlobalTouchBegin;
