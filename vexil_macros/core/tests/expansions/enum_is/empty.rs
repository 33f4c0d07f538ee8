// input:
enum Empty {}

// expands to:
#[allow(single_use_lifetimes)]
impl Empty {}
