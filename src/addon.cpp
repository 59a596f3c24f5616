// What runs when a host loads the library, and the functions that the library exports.
