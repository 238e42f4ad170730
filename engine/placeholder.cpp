namespace flixel { int placeholder = 0; }
