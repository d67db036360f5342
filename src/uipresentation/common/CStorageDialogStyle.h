#pragma once

class QDialog;

// The look of the boxes that block the console while the server works on its
// storage: frameless, application-modal, 350 x 200, grey with a black line.
class CStorageDialogStyle
{
public:
    static constexpr int Width = 350;
    static constexpr int Height = 200;
    static void apply(QDialog *dialog);
};
