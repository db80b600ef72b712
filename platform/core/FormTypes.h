#pragma once

// The form's cursor and window state, the same on every front end.
enum TCursor : unsigned char { crDefault, crHandPoint };
enum TWindowState : unsigned char { wsNormal, wsMinimized, wsMaximized };
