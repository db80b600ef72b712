#pragma once

// The form's cursor, window state and recording mark, the same on every front end.
enum TCursor : unsigned char { crDefault, crHandPoint };
enum TWindowState : unsigned char { wsNormal, wsMinimized, wsMaximized };
enum TRecordingMark : unsigned char { rmHidden, rmShown };
