#pragma once
// What a screen reader learns about a label that works as a link: the role "link", the label's
// text as its name, and a press action that opens it as Return does.

class QLabel;

// Marks `label` as a link for the screen readers. Return, Enter and Space pressed on it are
// for its window to handle; the press action sends it a Return.
void AlsLinkKennzeichnen(QLabel* label);
