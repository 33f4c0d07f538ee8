/// A colour.
///
/// With "quotes" and a \ backslash.
pub enum Colour {
    /** Red, in a block comment */
    Red,
    #[doc = "green"]
    Green,
    //! not an outer doc
    Blue,
}
