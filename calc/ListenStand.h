#pragma once
// Counts the rows of the list table given new contents (ListeErneuern), so that a front end
// that keeps a table set up for a list can tell whether the list is still what it set up.
unsigned ListenStand();
