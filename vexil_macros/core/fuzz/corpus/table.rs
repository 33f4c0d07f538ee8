#[vexil(serialize_all = "lowercase")]
pub enum Direction { North, East, South, West }
