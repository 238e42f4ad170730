// Defines a single global integer that starts at zero.
int gamePlaceholder = 0;
