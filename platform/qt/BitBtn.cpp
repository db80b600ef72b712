/*
 * Passes the parent straight on to TSpeedButton, with no setup of its own.
 */
#include "platform/BitBtn.h"

TBitBtn::TBitBtn(QWidget* parent) : TSpeedButton(parent) {}
