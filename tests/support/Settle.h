#pragma once

class TForm;

// Runs the message loop until the form has no repaint pending (bounded).
void Settle(const TForm& form);
